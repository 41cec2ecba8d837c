/*
 * Gives level tests short names for the power-ups, a board with a single move, and direct ways to
 * the stock, the event bus and the state of the turn. The static helpers and pickerIsOpen() do not
 * go through `level`. The other accessors do, so a level must have been launched before they are
 * called.
 */
#pragma once

#include "minigames/MinigameManager.h"
#include "minigames/common/abilities/AbilitiesController.h"
#include "minigames/common/triggers/NodePointer.h"
#include "minigames/match3/Match3.h"
#include "minigames/players/Player.h"
#include "minigames/players/PlayerManager.h"
#include "support/EventLog.h"
#include "support/LevelTest.h"
#include "zun/config/GlobalConfig.h"
#include "zun/data/UserModel.h"
#include "zun/event/GameEventDispatcher.h"

namespace test {

/// A level test that speaks of power-ups. Their buttons go by these names.
class PowerUpTest : public LevelTest {
protected:
    using Cell = minigames::GridCell;

    static constexpr std::string_view WAVE = zun::GlobalConfig::POWERUP_LONG_ACROSS_BANNER;
    static constexpr std::string_view CARPET = zun::GlobalConfig::POWERUP_LONG_BALLON;
    static constexpr std::string_view CLOWN = zun::GlobalConfig::POWERUP_CLOWN_COSTUME;
    static constexpr std::string_view HORN = zun::GlobalConfig::POWERUP_HORN;
    static constexpr std::string_view BALLOON = zun::GlobalConfig::POWERUP_DESTROY_BALLOON;
    static constexpr std::string_view SWAPPER = zun::GlobalConfig::POWERUP_OWEN_MITT;

    /// Its only move completes the reds at the bottom left.
    static Rows quietBoard() {
        // The r at column 2 of the sixth row drops into the bottom row in exchange for the y
        // there, which makes "rrrgbpr". This function hides LevelTest::quietBoard(), whose board
        // has no move at all.
        return {"roygbpr", //
                "ygbproy", //
                "bproygb", //
                "roygbpr", //
                "ygbproy", //
                "bproygb", //
                "rrygbpr"};
    }

    /// The quiet board with some cells redrawn.
    static Rows quietBoardWith(std::initializer_list<std::pair<Cell, char>> marks) {
        Rows board = quietBoard();
        // The indexing is unchecked, so each cell must lie within the seven by seven board. If a
        // cell is named twice, the later mark stays.
        for (const auto& [cell, mark] : marks)
            board[cell.row][cell.column] = mark;
        return board;
    }

    static zun::GameEventDispatcher& bus() { return zun::GameEventDispatcher::instance(); }
    static zun::UserModel& user() { return zun::GlobalConfig::userModel(); }
    static int stock(std::string_view powerUp) { return user().getPowerupAmountById(powerUp); }

    // Dereferences the current player, so there must be one at the time of the call.
    minigames::Player& currentPlayer() const { return *minigame().playerManager().currentPlayer(); }
    minigames::Node* node(int column, int row) const { return level->board().node(column, row); }
    bool turnIsHeld() const { return minigame().abilitiesController().endOfTurnLock(); }
    bool pickerIsOpen() { return player().sees("cellPicker"); }
};

} // namespace test
