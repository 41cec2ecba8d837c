#pragma once

#include "host/headless/LevelDriver.h"
#include "minigames/BattleManager.h"
#include "minigames/MinigameManager.h"
#include "minigames/match3/Match3.h"
#include "support/GameTest.h"
#include "support/TextLevel.h"

namespace test {

/// One objective of a drawn level, in the words of a level file.
struct Goal {
    std::string kind = "matchType";
    std::string type;
    int count = 1;
    std::string icon = "ball";
};

/// A test on a real level of the whole game, played by touch.
///
///     start({.board = {"rgr", "brb", "gbg"}, .moves = 5}, {{.type = "red", .count = 3}});
///     feed("opy");
///     level->play({1, 1}, {1, 0});
class LevelTest : public GameTest {
protected:
    using Goals = std::vector<Goal>;

    /// Boots the game, enters the drawn level and waits until the board takes input.
    void start(const TextLevel& drawn, const Goals& goals = outOfReach());
    /// The same, but stops at the level's first frame. A profile must be stored before.
    void enter(const TextLevel& drawn, const Goals& goals = outOfReach());
    /// Boots the game to the title, with this text as the level's file.
    void launchWithLevelFile(std::string xml);
    /// Seven by seven cells of orange, yellow, green and purple, without a move. The drawing's marks, but for its dots,
    /// are laid over it from the top left.
    static Rows quietBoard(const Rows& drawing = {});
    /// A quiet board with two moves: RED_MOVE matches the top left corner, and BLUE_MOVE the bottom left.
    static Rows twoMoveBoard() { return quietBoard({"rr.r", "", "", "", "", "", "bb.b"}); }
    static constexpr host::LevelDriver::Move RED_MOVE{{3, 0}, {2, 0}};
    static constexpr host::LevelDriver::Move BLUE_MOVE{{3, 6}, {2, 6}};
    static Goals outOfReach() { return {{.kind = "cage", .count = 99}}; }

    /// Has the next new blocks be of these marks, in this order.
    void feed(std::string_view marks);

    minigames::BattleManager& battle() const { return level->battle(); }
    minigames::MinigameManager& minigame() const { return level->minigame(); }
    minigames::IEngineSettings& hub() const { return minigame().hub(); }
    Rows rows() const { return level->board().rows(); }
    minigames::BlockPtr block(int column, int row) const { return level->board().block(column, row); }

    /// The place on the map that the drawn level takes. This one has all six power-ups and no tutorial.
    int levelIndex = 32;
    std::vector<std::string> boosters;
    std::unique_ptr<host::LevelDriver> level;
};

} // namespace test
