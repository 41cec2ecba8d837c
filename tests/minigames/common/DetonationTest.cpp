/*
 * Destroys single blocks and checks what goes with them, and when. Specials clear patterns and can
 * set one another off, each block's delay growing with its distance from the start; matches also
 * wear down the blockers beside them, the tiles below and the objectives. Results are read from
 * the laid blocks, so a block that has moved still counts at its first cell.
 */
#include "minigames/common/effects/HomingComet.h"
#include "support/BlastTest.h"

namespace test {
namespace {

using namespace minigames;

/// What a blast takes to cross one cell.
constexpr double STEP = 71 * 0.0008;

using Detonation = BlastTest;

TEST_F(Detonation, EachSpecialClearsItsOwnPattern) {
    // Each picture has its special at column 2, row 2, the cell destroyed below.
    const Rows patterns[]{
        {"", "", "++=++++++"},
        {"..+", "..+", "..|", "..+", "..+", "..+", "..+", "..+", "..+"},
        {"+...+", ".+.+.", "..x..", ".+.+.", "+...+", ".....+", "......+", ".......+", "........+"},
        {"..+..", ".+++.", "++@++", ".+++.", "..+.."},
        {".+++.", "+++++", "++*++", "+++++", ".+++."},
        {"", "..+.", ".+$+", "..+."},
    };
    for (const Rows& pattern : patterns) {
        lay(pattern);
        destroy({2, 2});

        EXPECT_EQ(destroyed(), pattern);
        EXPECT_EQ(host().audio().timesPlayed("row_column_destroy_01"), 1);
        level->waitUntilSettled();
    }
}

TEST_F(Detonation, SpecialsSetEachOtherOffAndTheirDelaysAddUp) {
    const Rows board{"....+....", "...+++...", "=+++@++++", "...+++...", "....+...."};
    lay(board);
    destroy({0, 2});

    EXPECT_EQ(destroyed(), board);
    EXPECT_NEAR(delayOf(4, 2), 4 * STEP, 1e-3);
    EXPECT_NEAR(delayOf(5, 2), 5 * STEP, 1e-3) << "The row has reached it before the bomb can";
    // The line needs 4 steps to reach the bomb, whose blast then takes two steps a cell: 4 + 2 * 2
    // = 8 steps, or 0.4544 seconds.
    EXPECT_NEAR(delayOf(4, 0), 4 * STEP + 2 * 2 * STEP, 1e-3);
}

TEST_F(Detonation, ALineGoesOnPastHolesItemsAndCages) {
    lay({"=+-+1+R++"});
    destroy({0, 0});

    // The hole and the item stay as they are. The caged block stays too, but the hit takes its
    // armour.
    EXPECT_EQ(destroyed(), Rows{"=+.+.+.++"});
    EXPECT_EQ(laid(6, 0)->armorLevel(), 0);
}

TEST_F(Detonation, AFishStrikesTheStrongestBlockWhenItsCometLands) {
    lay({"r..R.=", "", "..."}, {.armor = {"", "", "..2"}});
    makeSpecial({0, 0}, "fish", "fish");
    destroy({0, 0});

    EXPECT_EQ(destroyed(), (Rows{"r.....", "", "..."}));
    EXPECT_EQ(laid(3, 0)->armorLevel(), 0);
    // One second of flight and then three steps for each of the 3 cells between: 1 + 9 * 0.0568 =
    // 1.5112.
    EXPECT_NEAR(laid(3, 0)->destroyDelay(), 1 + 3 * 3 * STEP, 1e-3);
    EXPECT_EQ(player().all<HomingComet>().size(), 1U);
}

using Crumbling = BlastTest;

TEST_F(Crumbling, OnlyAMatchHitsTheBlockersBesideItAndEachOnce) {
    const Rows board{"..r.", "rr.^", "^^.^"};
    lay(board);
    laid(1, 2)->setArmorLevel(2);
    swap({2, 0}, {2, 1});
    // The match fills row 1, columns 0 to 2. The blocker at column 3, row 2 touches none of those
    // cells and survives; the one with two levels only loses one.
    EXPECT_EQ(destroyed(), (Rows{"..r.", "rr.^", "^..."}));
    EXPECT_EQ(laid(1, 2)->armorLevel(), 1);

    lay(board);
    // Destroyed without a match, the block leaves the blockers next to it alone.
    destroy({0, 1});
    EXPECT_EQ(destroyed(), (Rows{"....", "r...", "...."}));
}

using Progress = BlastTest;

TEST_F(Progress, EveryDestroyedBlockWearsItsTileAndTicksItsObjectives) {
    lay({"..r.", "rr.r", "^"}, {.armor = {"", "1.2.", "1"}},
        {{.kind = "tile", .count = 9},
         {.type = "red", .count = 9},
         {.kind = "blockType", .type = "blackA", .count = 9}});
    // The refill holds no red, so it cannot add to the count of reds.
    feed("ypgy");
    level->play({2, 0}, {2, 1});
    host().advance(3);

    EXPECT_EQ(level->board().node(0, 1)->armorLevel(), 0U);
    EXPECT_EQ(level->board().node(2, 1)->armorLevel(), 1U) << "The special's own tile is worn too";
    EXPECT_EQ(level->board().node(0, 2)->armorLevel(), 1U) << "Grass crumbles without touching its tile";
    // Two tile layers, four reds and one blocker are taken from 9 each, which leaves 7, 5 and 8.
    EXPECT_EQ(level->objectiveShown(0), "7");
    EXPECT_EQ(level->objectiveShown(1), "5");
    EXPECT_EQ(level->objectiveShown(2), "8");
}

} // namespace
} // namespace test
