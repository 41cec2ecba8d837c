/*
 * Checks what the match-3 logic reports about a board: which blocks form groups, which nodes a
 * radius, ray or line takes in, and how a grid is derived from node positions. Apart from the grid
 * test, each test lays a board from rows of text marks, alters single nodes or blocks where
 * needed, and then queries it. Cells are given as column, then row, counted from the top left.
 */
#include "minigames/match3/data/SwapToMatch.h"
#include "minigames/match3/utils/Match3VectorFilters.h"
#include "support/BoardTest.h"

using namespace minigames;
using namespace platform;
using namespace testing;
using test::Rows;

namespace {

class Groups : public test::BoardTest {
protected:
    // Keeps the order in which the logic returns the groups, so an expected list of sizes fixes
    // that order too.
    std::vector<std::size_t> groupSizes() const {
        std::vector<std::size_t> sizes;
        for (const BlockList& group : logic().retrieveGroups(3))
            sizes.push_back(group.size());
        return sizes;
    }
};

// Runs of three or more merge where they share a block: the L has two runs with a common corner,
// so 3 + 3 - 1 = 5. The stray at column 1, row 2 touches both runs but lies in a line of only two
// each way, so they stay separate.
TEST_F(Groups, AreStraightRunsThatCrossEachOther) {
    const struct {
        const char* shape;
        test::TextLevel level;
        std::vector<std::size_t> sizes;
    } cases[]{
        {"L", {{"r##", "r##", "rrr"}}, {5}},
        {"T", {{"rrr", "#r#", "#r#"}}, {5}},
        {"cross", {{"#r#", "r@r", "#r#"}}, {5}},
        {"square", {{"rr", "rr"}}, {}},
        {"a stub under a row", {{"rrr", "#r#"}}, {3}},
        {"two runs joined by a stray", {{"r###", "r###", "rr##", "#rrr"}}, {3, 3}},
        {"across a hole", {{"rr-rr", "#rrg#"}}, {}},
        {"round a hole", {{"rr-rr", "#rrr#"}}, {3}},
        {"across a gap", {{"r#", "r#", "~#", "r#"}}, {}},
        {"along slides", {{"r##", "#r#", "##r"}, {"...", ".\\.", "..\\"}}, {}},
        {"with a cage", {{"rRr", "###"}}, {3}},
    };
    for (const auto& [shape, level, sizes] : cases) {
        lay(level);
        EXPECT_EQ(groupSizes(), sizes) << shape;
    }
}

// The wildcard could complete the reds or the blues. Only columns 2 to 4 come back, so one
// wildcard never serves both colours here.
TEST_F(Groups, AWildcardJoinsTheFirstMatchFoundAndSeedsNone) {
    lay({{"rrgbb", "#####"}});
    block(2, 0)->addProperty(BlockProperties::MATCH_ALL);
    EXPECT_THAT(logic().retrieveGroupForElement(block(2, 0)), IsEmpty());
    EXPECT_THAT(logic().retrieveGroups(3), ElementsAre(UnorderedElementsAre(block(2, 0), block(3, 0), block(4, 0))));
}

// The lock leaves two reds on either side, too few for a group; passing true counts all five.
TEST_F(Groups, ALockedNodeSplitsARunUnlessLocksAreIgnored) {
    lay({{"rrrrr", "#####"}});
    node(2, 0).setLocked(true);
    EXPECT_THAT(groupSizes(), IsEmpty());
    EXPECT_THAT(logic().retrieveGroupForElement(block(0, 0), true), SizeIs(5));
}

// The block at column 0, row 0 is reported twice, once within the red run and once alone.
TEST_F(Groups, AnAutoDestroyBlockIsAGroupEvenAfterItsMatch) {
    lay({{"rrr", "##g"}});
    block(0, 0)->addProperty(BlockProperties::AUTO_DESTROY);
    block(2, 1)->addProperty(BlockProperties::AUTO_DESTROY);
    EXPECT_THAT(groupSizes(), ElementsAre(3, 1, 1));
}

TEST_F(Groups, ASwapIsAnalysedByWhatItWouldDestroy) {
    lay({{"ggrg", "r@g*"}});
    // After this swap the rows read gggg and r@r*, which gives 4 + 3 = 7 blocks, with the special
    // one inside the red run.
    const Swap swap{block(2, 0), block(2, 1)};
    const SwapToMatch match(swap, refill().getGroupsAfterSwap(swap.swapPairA, swap.swapPairB));
    EXPECT_EQ(match.numberOfBlocks(), 7);
    EXPECT_EQ(match.numberOfBlocksInBiggestMatch(), 4);
    EXPECT_TRUE(match.isSpecialMatch(BlockProperties::DESTROY_ACTION));
    EXPECT_FALSE(match.isType("blue"));

    const Swap clown{block(2, 1), block(3, 1)};
    EXPECT_TRUE(clown.isSpecialWithType("rainbow", {"blue", "green"}));
    EXPECT_FALSE(clown.isSpecialWithType("rainbow", {"rainbow"}));
}

using Queries = test::BoardTest;

// Rings are counted by distinct distance, not by cells: 0, 1, √2, 2 and √5 add 1, 4, 4, 4 and 8
// nodes.
TEST_F(Queries, RingsAreDistinctDistances) {
    lay({Rows(9, ".........")});
    const std::size_t sizes[]{1, 5, 9, 13, 21};
    for (int rings = 0; rings < 5; ++rings) {
        EXPECT_THAT(logic().getRadius(&node(4, 4), rings), SizeIs(sizes[rings]));
        EXPECT_THAT(hub().gridHelper.findNodesInRangeFrom(&node(4, 4), rings + 1), SizeIs(sizes[rings]));
    }
    EXPECT_THAT(logic().getRadius(&node(0, 0)), ElementsAre(&node(0, 0), &node(1, 0), &node(0, 1), &node(1, 1)));
    // Even an oversized range stops short of the farthest distance: 81 nodes less the four
    // corners.
    EXPECT_THAT(hub().gridHelper.findNodesInRangeFrom(&node(4, 4), 99), SizeIs(77));
}

TEST_F(Queries, RaysCrossHolesWithinTwentyPixelsOfTheirAxis) {
    lay({{"....", ".-..", "....", "...."}});
    EXPECT_THAT(logic().getDirection(&node(0, 0), {1, 1}), ElementsAre(&node(3, 3), &node(2, 2)));
    EXPECT_THAT(logic().getDirection(&node(1, 2), {0, -1}), ElementsAre(&node(1, 0)));
    EXPECT_THAT(logic().getDirection(&node(0, 3), {0, -1}, 2), ElementsAre(&node(0, 2), &node(0, 1)));
    // The hole uses up the one step allowed, so the node behind it is not reached.
    EXPECT_THAT(logic().getDirection(&node(1, 2), {0, -1}, 1), IsEmpty());

    // An offset of 19 pixels from the axis still counts as on the ray, one of 20 does not.
    node(0, 1).setPosition({19, 71});
    node(0, 2).setPosition({20, 142});
    EXPECT_THAT(logic().getDirection(&node(0, 0), {0, 1}), ElementsAre(&node(0, 1), &node(0, 3)));
}

TEST_F(Queries, LinesDifferInWhatTheyMakeOfLocksAndEmptyNodes) {
    lay({{"rg-b", "y~op", "gbyr"}});
    node(1, 0).setLocked(true);
    EXPECT_THAT(logic().getLine(block(0, 0), 0, false), ElementsAre(block(3, 0), block(0, 0)));
    EXPECT_THAT(logic().getLine(block(2, 1), 1), SizeIs(6));
    EXPECT_THAT(logic().getVerticalLine(block(1, 2)), ElementsAre(block(1, 0), block(1, 2)));
    // A gap is a node without a block and yields a null entry here, so callers must check each
    // one.
    EXPECT_THAT(logic().getHorizontally(2), AllOf(SizeIs(8), Contains(nullptr)));
    EXPECT_EQ(logic().getHorizontally(1, true).front(), block(3, 0));
    EXPECT_EQ(logic().getBlockByNodeId(node(2, 2).id()), block(2, 2));
    EXPECT_EQ(logic().getBlockByNodeId(9999), nullptr);
}

TEST_F(Queries, FiltersTellTargetsAndSpecialsApart) {
    using namespace Match3VectorFilters;
    lay({{"r@", "1~"}});
    const auto passing = [this](auto filter) { return std::ranges::count_if(hub().nodesList, filter); };
    EXPECT_EQ(passing(nodeHasDestroyableBlockFilter), 2);
    EXPECT_EQ(passing(nodeHasSpecialBlockFilter), 1);
    // The two special filters are not complements: together they pass three of the four nodes, and
    // the gap has no block to judge.
    EXPECT_EQ(passing(nodeHasNoSpecialBlockFilter), 2);
}

// With a cell of 79, the node at 316 falls in row 4, so the height is five although rows 2 and 3
// are empty. The node at 80 is no multiple of 79 and is left out.
TEST(Grid, TakesTheCommonestGapAndLeavesOutNodesOffIt) {
    Node nodes[4];
    const Point places[]{{0, 0}, {80, 0}, {0, 79}, {0, 316}};
    for (int index = 0; index < 4; ++index)
        nodes[index].setPosition(places[index]);
    GridHelper grid;

    grid.init({&nodes[0], &nodes[1], &nodes[2], &nodes[3]});
    EXPECT_EQ(grid.gridCellSize(), 79);
    EXPECT_EQ(grid.gridHeight(), 5);
    EXPECT_EQ(grid.nodeAt({0, 4}), &nodes[3]);
    EXPECT_FALSE(grid.map().contains(&nodes[1]));

    // A second init replaces the earlier grid, and a lone node offers no gap to measure.
    grid.init({&nodes[1]});
    EXPECT_EQ(grid.gridWidth(), 0);
}

} // namespace
