/*
 * Checks what a match of more than three blocks leaves behind, which tutorial trigger it sends and
 * what it scores. A test lays a board, calls listen(), then swaps or requests a destruction;
 * onEvent() collects the long-match triggers in _announced. listen() has to run after lay() and
 * before the move, because it registers with the engine of the current minigame and a trigger sent
 * earlier would be missed.
 */
#include "minigames/match3/events/TutorialEvent.h"
#include "support/BlastTest.h"

namespace test {
namespace {

using namespace minigames;

class LongMatches : public BlastTest {
protected:
    void listen() {
        _announced.clear();
        minigame().engine().eventDispatcher().addListener(TutorialEvent::TUTORIAL_EVENT, this, &LongMatches::onEvent);
    }

    void onEvent(const TutorialEvent& event) {
        if (event.gameplayEventName().starts_with(TutorialEvent::LONG_MATCH))
            _announced.emplace_back(event.gameplayEventName(), event.data().size());
    }

    /// Each trigger with the number of its node ids.
    std::vector<std::pair<std::string, std::size_t>> _announced;
};

TEST_F(LongMatches, CollapseIntoTheSpecialOfTheirShapeAndScoreTheirWholeLength) {
    struct Case {
        Rows board;
        Cell from;
        Cell to;
        std::string special;
        std::string trigger;
        std::size_t length;
        int score;
    };
    // The scores follow 6 * (length - 2): 4 blocks give 12, 5 give 18 and 7 give 30. In the last
    // row the swapped block completes a row of five and a column of three that share it, so the
    // length is 5 + 3 - 1 = 7 although the trigger still says 5.
    const Case cases[]{
        {{".r", ".r", "r.", ".r"}, {0, 2}, {1, 2}, "block-red-hline", "LONG_MATCH|4|vertical", 4, 12},
        {{"..p.", "pp.p"}, {2, 0}, {2, 1}, "block-purple-vline", "LONG_MATCH|4|horizontal", 4, 12},
        {{"..r..", "rr.rr"}, {2, 0}, {2, 1}, "block-rainbow", "LONG_MATCH|5|onlyInline", 5, 18},
        {{".r..", ".r..", "r.rr"}, {0, 2}, {1, 2}, "block-red-bomb", "LONG_MATCH|5|l_Shape", 5, 18},
        {{".r.", "r.r", ".r.", ".r."}, {1, 0}, {1, 1}, "block-red-x", "LONG_MATCH|5|t_Shape", 5, 18},
        {{"..r..", "rr.rr", "..r..", "..r.."}, {2, 0}, {2, 1}, "block-red-x", "LONG_MATCH|5|t_Shape", 7, 30},
    };
    for (const auto& [board, from, to, special, trigger, length, score] : cases) {
        SCOPED_TRACE(special);
        lay(board);
        listen();
        swap(from, to);

        // Each letter on these boards belongs to the match, so the destroyed cells have to equal
        // the whole laid board.
        EXPECT_EQ(destroyed(), board);
        EXPECT_EQ(block(to.column, to.row)->typeId(), special);
        EXPECT_THAT(_announced, testing::ElementsAre(std::pair(trigger, length)));
        EXPECT_EQ(laid(from.column, from.row)->destroyTargetPosition(), block(to.column, to.row)->position());
        EXPECT_EQ(battle().score(), score);
        level->waitUntilSettled();
    }
}

TEST_F(LongMatches, ARunOfThreeAndABlastOfFourMakeNothing) {
    lay({"..r.", "rr..", "", "rr.r"});
    listen();
    // The second argument, which the L test passes as true, is left out here: four blocks in a row
    // then leave four empty cells and no special.
    minigame().engine().requestDestruction({{block(0, 3), block(1, 3), block(2, 3), block(3, 3)}});
    EXPECT_EQ(rows()[3].substr(0, 4), "____");
    level->waitUntilSettled();

    lay({"..r", "rr."});
    listen();
    swap({2, 0}, {2, 1});
    EXPECT_EQ(rows()[1].substr(0, 3), "___");
    EXPECT_THAT(_announced, testing::IsEmpty());
    EXPECT_EQ(battle().score(), 6);
}

TEST_F(LongMatches, AnLWhoseEndLandedLastCountsAsAT) {
    lay({});
    const BlockList group{block(0, 0), block(1, 0), block(2, 0), block(0, 1), block(0, 2)};
    for (const BlockPtr& member : group)
        member->blockData()->matchType = "green";
    // Taking its own node again makes the block at (2, 0), an end of the L, the last one to land.
    // The special appears at that block and is the one of a T, whereas an L completed at its
    // corner gives a bomb.
    group[2]->parentNode()->take(group[2]);
    minigame().engine().requestDestruction({group}, true);

    EXPECT_EQ(block(2, 0)->typeId(), "block-green-x");
}

} // namespace
} // namespace test
