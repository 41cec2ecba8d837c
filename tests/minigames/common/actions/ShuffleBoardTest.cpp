/*
 * Brings levels to a board without a move and follows the reshuffle to its end: the can, its
 * sounds and length, the blocks it moves, and whether the board may be played afterwards.
 * playTheLastMove returns once hub().lockRefill is set, with the show still ahead, and
 * waitForTheShowToEnd returns at the next POWERUP_UNLOCK. They have to be called in that order.
 */
#include "minigames/common/actions/ShuffleBoard.h"

#include "platform/core/FrameLoop.h"
#include "support/EventLog.h"
#include "support/LevelTest.h"
#include "zun/config/PopupNames.h"
#include "zun/event/EventList.h"
#include "zun/event/GameEventDispatcher.h"

using namespace minigames;
using namespace platform;
using namespace zun;
using testing::Contains, testing::ElementsAre;

namespace test {
namespace {

class Reshuffle : public LevelTest {
protected:
    /// The red move is the only one, and it leaves none.
    static Rows lastMoveBoard() { return quietBoard({"rr.r", "", "", "...Y", "", "^1#"}); }

    // Expects lastMoveBoard on the level. The swipe completes three reds, and the three fed
    // letters decide what falls into their places.
    void playTheLastMove() {
        feed("brb");
        level->swipe(RED_MOVE.from, RED_MOVE.to);
        player().waitUntil([this] { return hub().lockRefill; }, "the reshuffle");
    }

    /// Gives the seconds that it took.
    double waitForTheShowToEnd() {
        // The log hears events from here on, so an unlock sent before this call does not end the
        // wait.
        const EventLog log(GameEventDispatcher::instance(), {EventList::POWERUP_UNLOCK});
        const double start = FrameLoop::instance().elapsedMilliseconds();
        player().waitUntil([&] { return !log.types().empty(); }, "the end of the reshuffle");
        return (FrameLoop::instance().elapsedMilliseconds() - start) / 1000;
    }
};

TEST_F(Reshuffle, RescuesABoardWithoutAMoveAndLeavesFixedBlocksAlone) {
    start({.board = lastMoveBoard()});
    const BlockList fixed{block(3, 3), block(0, 5), block(1, 5), block(2, 5)};
    playTheLastMove();
    // Drops the sounds of the swipe, so that the exact list below holds those of the show alone.
    host().audio().clear();
    EXPECT_THAT(player().texts(), Contains("NO MATCHES"));

    host().advance(2.5);
    const Rect can = player().get("can")->bounds();
    EXPECT_TRUE(can.contains(block(6, 6)->globalCoordinates()));
    EXPECT_EQ(fixed[0]->position(), fixed[0]->coordinates());
    EXPECT_FALSE(level->takesInput());

    // The 45 moving blocks add 0.02 seconds each to the fixed 3.8, which makes 4.7. As 2.5 have
    // already run, the wait should give about 2.2.
    EXPECT_NEAR(2.5 + waitForTheShowToEnd(), 3.8 + 0.02 * 45, 0.06);
    EXPECT_THAT(host().audio().played(), ElementsAre("canEntry_01", "gemsSpillIntoCan_01", "canShake_01",
                                                     "gemsSpillOutFromCan_01", "canExit_01"));
    EXPECT_THAT(fixed, ElementsAre(block(3, 3), block(0, 5), block(1, 5), block(2, 5)));
    EXPECT_FALSE(player().sees("can"));
    EXPECT_EQ(level->board().unrest(), "");
    level->play(level->matchingMoves().at(0));
}

TEST_F(Reshuffle, OnePassMovesEveryBlock) {
    start({.board = twoMoveBoard()});
    BlockList blocks = hub().logicManager().blockList();
    std::map<BlockPtr, Node*> before;
    for (const BlockPtr& each : blocks)
        before[each] = each->parentNode();

    ShuffleBoard::shuffleBlocks(blocks);
    for (const auto& [moved, oldNode] : before) {
        EXPECT_NE(moved->parentNode(), oldNode);
        EXPECT_TRUE(moved->isOnNode());
    }
}

TEST_F(Reshuffle, EndsOnTimeWhenNoBlockCanMoveAndThenTriesAgain) {
    enter({.board = {"^#^", "#^#", "^#^"}});
    player().waitUntil([this] { return hub().lockRefill; }, "the reshuffle");

    // With no block to move, the share per block falls away and 3.8 seconds remain. The caption
    // then sounds again, since the board still has no move.
    EXPECT_NEAR(waitForTheShowToEnd(), 3.8, 0.06);
    EXPECT_EQ(host().audio().timesPlayed("noMatches_caption_Appear_01"), 2);
}

TEST_F(Reshuffle, IsNotInterruptedByTheEndOfTheIntroduction) {
    enter({.board = quietBoard()});
    host().advance(3);
    ASSERT_TRUE(player().sees("can"));
    EXPECT_TRUE(minigame().gameplayLocked());

    waitForTheShowToEnd();
    level->play(level->matchingMoves().at(0));
}

TEST_F(Reshuffle, DoesNotUnlockALevelThatItsEndHasLost) {
    // The swipe spends the only move, so the end of the level is asked for and the end of the show
    // must not open the board.
    start({.board = lastMoveBoard(), .moves = 1});
    playTheLastMove();
    waitForTheShowToEnd();

    EXPECT_EQ(level->endRequests().size(), 1);
    EXPECT_THROW(level->play(level->matchingMoves().at(0)), std::runtime_error);

    answer(PopupNames::BUY_MOVES_POPUP, "buyMoves");
    level->play(level->matchingMoves().at(0));
}

TEST_F(Reshuffle, DoesNotUnlockTheBoardUnderTheBonus) {
    // The three reds meet the goal with 4 - 1 = 3 moves left, so the lock of the bonus has to
    // outlast the show.
    start({.board = lastMoveBoard(), .moves = 4}, {{.type = "red", .count = 3}});
    playTheLastMove();
    waitForTheShowToEnd();

    EXPECT_EQ(level->movesShown(), "00");
    EXPECT_TRUE(minigame().gameplayLocked());
    level->waitUntilSettled();
    EXPECT_EQ(level->endRequests().at(0)["won"], true);
}

} // namespace
} // namespace test
