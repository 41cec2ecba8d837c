#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Value.h"

#include <array>

namespace minigames {

/// The delivery items of a level.
struct DeliveryData {
    /// How many may be on the board or waiting to enter it.
    int cap = 0;
    /// Their type ids, in the order of entry.
    std::vector<std::string> queue;
};

/// The board settings of one level. The level reader scales the block size in place, so a record serves one read.
struct MinigameSettings {
    static constexpr bool FORCE_COMPLETE_ANIMATION = false;

    /// The level reader replaces these by the level's own sizes, in board pixels.
    double BLOCK_HEIGHT = 59;
    double BLOCK_WIDTH = 59;
    double BOARD_WIDTH = 457;
    double BOARD_HEIGHT = 657;
    /// Where the centre of the top left cell is on the screen.
    platform::Point boardOffset;
    DeliveryData deliveryData;

    /// The rest is tuning that the game does not read.
    static constexpr double r_lum = 0.212671;
    static constexpr double g_lum = 0.71516;
    static constexpr double b_lum = 0.072169;
    static constexpr std::string_view POWERUP_DESTROY_RANDOM = "powerupDestroyRandom";
    static constexpr std::string_view POWERUP_DESTROY_TYPE = "powerupDestroyType";
    double DISPLAY_WIDTH = 760;
    double DISPLAY_HEIGHT = 590;
    unsigned POWERUP_PERCENT_PER_BLOCK = 1;
    unsigned POWERUP_DESTROY_AMOUNT = 5;
    double TILE_HEIGHT = 45;
    double TILE_WIDTH = 45;
    unsigned TOTAL_GAME_TIME = 120;
    unsigned ROUND_TIME = 30;
    bool CHESS_MODE = false;
    unsigned GAME_TIME_BONUS_PER_SECOND = 0;
    unsigned ROUND_TIME_BONUS_PER_SECOND = 0;
    bool powerupsAreStackable = false;
    platform::Value dropAnimationParameters =
        platform::Value::map({{"duration", 0.3}, {"delay", 0.25}, {"onFrame", false}});
    std::array<unsigned, 6> POWERUP_PERCENT_PER_MATCH{};
};

} // namespace minigames
