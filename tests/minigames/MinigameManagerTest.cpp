/*
 * Checks when a board counts as busy, when it reports that it has settled and when it accepts a
 * swap. The tests drive the level as a player would, or ask the engine directly where a swap or a
 * destruction has to be forced.
 */
#include "minigames/events/MinigameEvent.h"
#include "support/EventLog.h"
#include "support/LevelTest.h"

using namespace minigames;
using testing::ElementsAre;

namespace test {
namespace {

using BoardInPlay = LevelTest;

TEST_F(BoardInPlay, ReportsEverySettleButThatOfTheFirstFill) {
    enter({.board = twoMoveBoard()});
    const EventLog log(minigame(), {MinigameEvent::HUDS_READY, MinigameEvent::ALL_ACTIONS_COMPLETE});
    level->waitUntilSettled();
    EXPECT_THAT(log.types(), ElementsAre(MinigameEvent::HUDS_READY));

    level->play({5, 3}, {5, 4});
    feed("brb");
    level->play(RED_MOVE);
    // The undone swap settles the board once and the match a second time.
    EXPECT_EQ(log.count(MinigameEvent::ALL_ACTIONS_COMPLETE), 2);
}

TEST_F(BoardInPlay, ARefusedSwapDoesNotLeaveTheBoardBusy) {
    start({.board = twoMoveBoard()});
    block(5, 3)->addProperty(BlockProperties::STATIC);
    // The engine is asked directly, and the static block makes it refuse. An action left open by
    // the refusal would keep the board busy.
    minigame().engine().requestSwap(block(5, 3), block(5, 4));

    EXPECT_EQ(host().audio().timesPlayed("illegalMove_02"), 1);
    EXPECT_FALSE(minigame().anyActionsInProgress());
}

TEST_F(BoardInPlay, SettlesAtOnceWhenArmourSavesEveryBlock) {
    start({.board = quietBoard({"rr.r", "", "..G"})});
    minigame().engine().requestDestruction({{block(2, 2)}});

    // The capital letter is a block with armour. The hit takes the armour and leaves the block, so
    // nothing falls and nothing is scored.
    EXPECT_EQ(rows()[2][2], 'g');
    EXPECT_TRUE(level->takesInput());
    EXPECT_EQ(battle().score(), 0);
}

TEST_F(BoardInPlay, TakesNoSwapWhilePausedOrAfterItsEnd) {
    start({.board = twoMoveBoard()});
    minigame().pause();
    EXPECT_THROW(level->play(RED_MOVE), std::runtime_error);
    // Pausing refuses the swap without making the blocks themselves untouchable.
    EXPECT_TRUE(block(3, 0)->touchable());

    minigame().resume();
    feed("brb");
    level->play(RED_MOVE);

    minigame().endGame();
    // Resuming must not reopen a game that has ended.
    minigame().resume();
    EXPECT_THROW(level->play(BLUE_MOVE), std::runtime_error);
}

} // namespace
} // namespace test
