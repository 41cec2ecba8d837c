/*
 * Exercises how the board gets its blocks: the refill after a destruction, the first fill of a
 * level, and the search for moves with the shuffle. Refill tests destroy or remove blocks, feed
 * marks for the new ones and compare the resulting rows, so the marks show in which order blocks
 * were made. Fill tests build a level without filling it, which leaves room to prepare nodes
 * before the fill runs. Where timing matters, an event log is opened before the step under test
 * and the host is advanced by hand.
 */
#include "minigames/match3/animations/AnimationController.h"
#include "minigames/match3/managers/refill/Match3RefillLogic.h"
#include "support/BoardTest.h"
#include "support/EventLog.h"

using namespace minigames;
using namespace platform;
using namespace testing;
using test::EventLog;
using test::Rows;

namespace {

class Refill : public test::BoardTest {
protected:
    /// Destroys the blocks of those cells and lets the board fill up with the given marks.
    Rows refilled(const std::vector<GridCell>& cells, std::string_view newBlocks) {
        drive();
        feed(newBlocks);
        // The blocks are collected before destruction is requested, because afterwards the cells
        // hold other blocks or none. They go in together as a single group.
        BlockList blocks;
        for (const GridCell cell : cells)
            blocks.push_back(block(cell.column, cell.row));
        engine->requestDestruction({blocks});
        settle();
        return board().rows();
    }

    // Gives access to members that the tests need from the concrete class. The cast is unchecked,
    // so it holds only while the board runs on this refill logic.
    Match3RefillLogic& concrete() const { return static_cast<Match3RefillLogic&>(refill()); }

    // Takes a block away without any destruction or event. Both the block list and the node refer
    // to it, so both must let go; the list comes first, while the cell can still be used to look
    // the block up.
    void empty(int column, int row) {
        std::erase(logic().blockList(), block(column, row));
        node(column, row).setBlock(nullptr);
    }
};

// Digits in the expected rows number the new blocks in order of creation. In the first case three
// blocks fall two rows, then 1 lands in row 1 and 2 in row 0. A slide mark sits on the receiving
// cell and leans towards its parent: a backslash draws from the upper left, a slash from the upper
// right. With the slash at column 0, row 1, g comes down from the right while r, directly above,
// stays put.
TEST_F(Refill, BlocksFindTheirWayDown) {
    const struct {
        const char* story;
        test::TextLevel level;
        std::vector<GridCell> destroyed;
        Rows expected;
    } cases[]{
        {"a column falls", {{"r#", "g#", "b#", "y#", "o#"}}, {{0, 3}, {0, 4}}, {"2#", "1#", "r#", "g#", "b#"}},
        {"the right column is served first", {{"rg", "by"}}, {{0, 0}, {1, 0}}, {"21", "by"}},
        {"a caged block is passed", {{"r#", "G#", "b#"}}, {{0, 2}}, {"1#", "G#", "r#"}},
        {"gaps are flown through", {{"r#", "~#", "~#", "b#"}}, {{0, 3}}, {"1#", "~#", "~#", "r#"}},
        {"a cell under a hole makes its own", {{"r#", "-#", "b#"}}, {{0, 2}}, {"r#", "-#", "1#"}},
        {"a slide feeds", {{"r-", "gb"}, {"..", ".\\"}}, {{1, 1}}, {"1-", "gr"}},
        {"a straight fall comes first", {{"r-", "gb"}, {"..", ".\\"}}, {{0, 1}, {1, 1}}, {"2-", "r1"}},
        {"the upper right is the only parent", {{"rg", "by"}, {"..", "/."}}, {{0, 1}}, {"r1", "gy"}},
        {"a gap below does not stop a slide", {{"r-", "~b", "gy"}, {"..", ".\\"}}, {{1, 1}}, {"1-", "~r", "gy"}},
        {"a node without links generates", {{"r-", "-g"}}, {{1, 1}}, {"r-", "-1"}},
    };
    for (const auto& [story, level, destroyed, expected] : cases) {
        lay(level);
        EXPECT_EQ(refilled(destroyed, "123"), expected) << story;
    }
}

// The static block cannot fall, so the cell below it stays empty, shown as an underscore, with or
// without the slide. Only with the slide does the node say it can receive a block, so that answer
// alone does not promise that one will come.
TEST_F(Refill, HolesThatNoPullReachesLeaveTheBoardFull) {
    for (const Rows& slides : {Rows{}, Rows{"..", ".\\"}}) {
        lay({{"rg", "by"}, slides});
        block(1, 0)->addProperty(BlockProperties::STATIC);
        EXPECT_THAT(refilled({{1, 1}}, ""), ElementsAre("rg", "b_"));
        EXPECT_EQ(node(1, 1).canReceiveToken(), !slides.empty());
    }
}

// Nothing is advanced after the refill, so the blocks are still at their starting places. The one
// bound for row 2 waits at -77, for row 1 at -154 and for row 0 at -231, which keeps them in
// falling order. The bottom node, reached by the old red block, is not locked.
TEST_F(Refill, NewBlocksQueueUpAboveTheirGeneratorOnLockedNodes) {
    lay({{"r#", "g#", "b#", "y#"}});
    for (int row = 1; row < 4; ++row)
        empty(0, row);
    refill().propagateAndRefill();

    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(block(0, row)->y(), -77 * (3 - row));
        EXPECT_TRUE(node(0, row).locked());
    }
    EXPECT_FALSE(node(0, 3).locked());
}

// The static block on top lets no new block in, so only green moves. Without a destruction its
// animation runs at once; with one under way nothing is animated yet. Either way completion is
// reported once, after settling.
TEST_F(Refill, BlocksThatMoveWithoutNewOnesWaitOnlyForADestruction) {
    for (const bool destroying : {false, true}) {
        lay({{"r#", "g#", "b#"}});
        block(0, 0)->addProperty(BlockProperties::STATIC);
        empty(0, 2);
        GroupList groups{{block(1, 0)}};
        if (destroying)
            engine->destroyBlocks(groups);
        const EventLog log(engine->eventDispatcher(), {Match3LogicEvent::REFILL_ANIMATION_COMPLETE});
        refill().propagateAndRefill();

        EXPECT_NE(hub().animationController().anyAnimationInProgress(), destroying);
        EXPECT_THAT(log.types(), IsEmpty());
        settle();
        EXPECT_THAT(log.types(), SizeIs(1));
        EXPECT_EQ(block(0, 2)->type(), "green");
    }
}

TEST_F(Refill, TheHubsLocksStopRefillAndCascade) {
    lay({{"rrr", "gby"}});
    drive();
    empty(0, 1);
    // Each lock has something to hold back: red could fall into the emptied cell, and the top row
    // is already a match.
    hub().lockRefill = hub().lockMatching = true;
    refill().propagateAndRefill();
    refill().findGroupsAfterRefill();
    EXPECT_THAT(board().rows(), ElementsAre("rrr", "_by"));
}

TEST_F(Refill, ThePushRoadMovesBlocksDownAndMakesNone) {
    lay({{"r#", "~#", "b#"}});
    empty(0, 2);
    // In this mode the top cell stays empty after red has dropped through the gap, and the
    // returned list is empty although a block moved.
    concrete().propagationType = PropagationType::DROP_TOKENS_TO_EMPTY_NODES;
    EXPECT_THAT(concrete().propagateBlocks(), IsEmpty());
    EXPECT_THAT(board().rows(), ElementsAre("_#", "~#", "r#"));
}

// The marks are used column by column from the right, each from the bottom up: 1, 2, 3, then r and
// g. Five nodes take five of the six marks.
TEST_F(Refill, ABoardCanBeFilledThroughItsGenerators) {
    ASSERT_TRUE(build(test::TextLevel{{"~.", "..", ".."}}.toXml()));
    feed("123rgb");
    concrete().randomFill2();
    EXPECT_THAT(board().rows(), ElementsAre("~3", "g2", "r1"));
    EXPECT_THAT(logic().blockList(), SizeIs(5));
}

using InitialFill = test::BoardTest;

// Thirty seeds must each give a board without unrest and with a move. Laying seed 29 again repeats
// the last board of the loop, which is why its rows are copied first.
TEST_F(InitialFill, GivesAFullBoardWithAMoveAndNoGroupThatASeedRepeats) {
    const test::TextLevel level{.board = Rows(5, "....."), .colours = {"red", "green", "blue", "yellow", "orange"}};
    for (int seed = 0; seed < 30; ++seed) {
        lay(level, seed);
        EXPECT_EQ(board().unrest(), "") << seed;
        EXPECT_THAT(refill().getAllAvailableMoves(), Not(IsEmpty())) << seed;
    }
    const Rows last = board().rows();
    lay(level, 29);
    EXPECT_EQ(board().rows(), last);
}

TEST_F(InitialFill, ForcesAMoveWithoutTouchingDrawnOrCagedBlocks) {
    ASSERT_TRUE(build(test::TextLevel{{"....", "...#"}}.toXml()));
    // Properties for a node have to be set between building and filling. The capital P below is a
    // block in its cage.
    node(0, 0).predefinedProperties = {"CAGE"};
    feed("rgbrypr");
    engine->fillBoard();

    EXPECT_THAT(refill().getAllAvailableMoves(), Not(IsEmpty()));
    EXPECT_EQ(board().rows()[0][0], 'P');
    EXPECT_EQ(board().rows()[1][3], '#');
}

// With red as the only colour, a group in the middle row cannot be avoided, so the fill must
// accept it and finish. The cage is asked for on a gap, where there is no block to hold it.
TEST_F(InitialFill, KeepsDrawnGroupsAndSkipsWhatItCannotDo) {
    ASSERT_TRUE(build(test::TextLevel{.board = {"ggg", "...", "~~~"}, .colours = {"red"}}.toXml()));
    node(0, 2).predefinedProperties = {"CAGE"};
    engine->fillBoard();
    EXPECT_THAT(board().rows(), ElementsAre("ggg", "rrr", "~~~"));
}

// Passing false places nothing even where the level draws its blocks. Passing true places them,
// but none is added to the display layer.
TEST_F(InitialFill, ThePlacementAloneShowsNothing) {
    ASSERT_TRUE(build(test::TextLevel{.board = {"rrr", "rrr"}}.toXml()));
    auto& filler = dynamic_cast<Match3RefillLogic&>(refill());
    filler.refill(false);
    EXPECT_THAT(logic().blockList(), IsEmpty());

    filler.refill(true);
    EXPECT_THAT(board().rows(), ElementsAre("rrr", "rrr"));
    EXPECT_EQ(hub().displayManager().layer()->numChildren(), 0);
}

TEST_F(InitialFill, BlocksDropInFromAboveWithTheirPicturesCentred) {
    ASSERT_TRUE(build(test::TextLevel{.board = Rows(6, "......"), .colours = {"red", "green", "blue"}}.toXml()));
    const EventLog log(engine->eventDispatcher(), {Match3LogicEvent::BOARD_FILL_COMPLETE});
    engine->fillBoard();
    refill().validateInitFill();

    // Makes sure that this fill recoloured at least one block, so the picture checks below also
    // cover a changed type.
    ASSERT_TRUE(host.system().traced("Block changeType from: "));
    for (const BlockPtr& block : logic().blockList()) {
        EXPECT_EQ(block->y(), block->coordinates().y - 70);
        EXPECT_EQ(block->graphic()->parent(), block.get());
        EXPECT_EQ(block->graphic()->width(), 66);
        EXPECT_LT(block->graphic()->bounds().centre().length(), 0.5);
    }
    // The drop takes 60 steps: nothing is reported after 59. The extra refill on the full board
    // must not lead to a second report.
    host.step(59);
    EXPECT_THAT(log.types(), IsEmpty());
    host.step();
    refill().propagateAndRefill();
    EXPECT_THAT(log.types(), SizeIs(1));
}

// An unrelated drop starts at step 6, yet completion still comes at 6 + 53 + 1 = 60 steps, neither
// sooner nor later.
TEST_F(InitialFill, WaitsForItsOwnDropsWhateverEndsMeanwhile) {
    ASSERT_TRUE(build(test::TextLevel{{"rg", "by"}}.toXml()));
    const EventLog log(engine->eventDispatcher(), {Match3LogicEvent::BOARD_FILL_COMPLETE});
    engine->fillBoard();
    refill().validateInitFill();
    host.step(6);
    hub().animationController().dropAnimation(block(0, 0), node(0, 0).position());
    hub().animationController().startBatch();

    host.step(53);
    EXPECT_THAT(log.types(), IsEmpty());
    host.step();
    EXPECT_THAT(log.types(), SizeIs(1));
}

using Moves = test::BoardTest;

// The one move turns the top rows into ggg and rrr, yet it is listed once. Of the 12 neighbouring
// pairs on a 3 by 3 board, the caged corner rules out two, leaving 10 swaps. The search must leave
// no trace on the board.
TEST_F(Moves, ASearchFindsEachMoveOnceAndLeavesTheBoardAlone) {
    const Rows rows{"ggr", "rrg", "Bb#"};
    lay({rows});

    EXPECT_THAT(refill().getAllAvailableMoves(), ElementsAre(Move{block(2, 0), block(2, 1)}));
    EXPECT_THAT(refill().getAllAvailableMoves(4), IsEmpty());
    EXPECT_THAT(refill().getGroupsAfterSwap(block(2, 0), block(2, 1)), ElementsAre(SizeIs(3), SizeIs(3)));
    EXPECT_THAT(refill().getAvailableSwaps(), SizeIs(10));
    EXPECT_FALSE(refill().validate({}, 3));
    EXPECT_EQ(board().rows(), rows);
    EXPECT_EQ(board().unrest(), "");
}

// Each board lacks only one green to finish the top row: first it is caged, then the block in its
// way is static, then it is joined to that cell by a slide alone.
TEST_F(Moves, CagesStaticBlocksAndSlidesGiveNoMove) {
    lay({{"ggr", "byG"}});
    EXPECT_THAT(refill().getAllAvailableMoves(), IsEmpty());
    lay({{"ggr", "byg"}});
    block(2, 0)->addProperty(BlockProperties::STATIC);
    EXPECT_THAT(refill().getAllAvailableMoves(), IsEmpty());
    lay({{"ggr-", "by-g"}, {"....", "...\\"}});
    EXPECT_THAT(refill().getAllAvailableMoves(), IsEmpty());
}

// One swap makes both ggg and r=r. The question decides which group is returned: green gives the
// top row, the property gives the row with the special block.
TEST_F(Moves, AMoveCanBeAskedForByColourOrByProperty) {
    lay({{"ggr", "r=g"}});
    const BlockList greens{block(0, 0), block(1, 0), block(2, 1)};

    EXPECT_THAT(refill().getMovesCreatingGroupsOfTypeAndGroup("green"),
                Optional(AllOf(Field(&MoveWithGroup::move, Move{block(2, 1), block(2, 0)}),
                               Field(&MoveWithGroup::group, UnorderedElementsAreArray(greens)))));
    EXPECT_THAT(refill().getMovesCreatingGroupsOfType("red"), SizeIs(1));
    EXPECT_FALSE(refill().getMovesCreatingGroupsOfTypeAndGroup("blue"));

    EXPECT_THAT(refill().getMovesCreatingGroupsWithPropertyAndGroup(BlockProperties::DESTROY_ACTION),
                Optional(Field(&MoveWithGroup::group, Contains(block(1, 1)))));
}

// Nine blocks less the static one leave eight, which pair off evenly. Right after the shuffle each
// of them has new coordinates but has not arrived there, so position and coordinates agree for the
// static block alone. The marks are all different, so no move can exist and the board reports that
// there is no solution.
TEST_F(Moves, TheShuffleExchangesPairsAndDestroysWhatCannotBearIt) {
    lay({{"rg1", "byo", "p2#"}});
    drive();
    const BlockPtr fixed = block(0, 0);
    const BlockPtr fragile = block(2, 0);
    fixed->addProperty(BlockProperties::STATIC);
    fragile->addProperty(BlockProperties::DESTROY_BY_SHUFFLE);
    const BlockList before = logic().blockList();
    const EventLog log(engine->eventDispatcher(), {Match3LogicEvent::NO_SOLUTION});
    feed("3");
    refill().shuffle();

    EXPECT_FALSE(fragile->destroyable());
    for (const BlockPtr& moved : before)
        EXPECT_EQ(moved->position() == moved->coordinates(), moved == fixed);
    settle();
    EXPECT_THAT(log.types(), Not(IsEmpty()));
}

} // namespace
