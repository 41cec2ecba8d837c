/*
 * Checks the two CSV texts made from a list of runs: a summary per level and the seed of each
 * level's quickest win. The runs include a loss, a win without stars and a stall, so that each has
 * to land in its own column.
 */
#include "playtest/LevelReport.h"

#include <gtest/gtest.h>

using namespace playtest;

namespace {

TEST(LevelReport, CountsTheRunsOfEachLevelAndFindsItsQuickestWin) {
    const std::vector<playtest::Run> runs{
        {{.level = 4, .seed = 1}, {.won = true, .score = 900, .stars = 3, .moves = 12}},
        {{.level = 4, .seed = 2}, {.won = true, .score = 300, .stars = 1, .moves = 9}},
        {{.level = 4, .seed = 3}, {.won = true, .score = 400, .stars = 1, .moves = 15}},
        {{.level = 4, .seed = 4}, {.score = 100, .moves = 15}},
        {{.level = 4, .seed = 5}, {.won = true, .score = 50, .moves = 15}},
        {{.level = 5, .seed = 1}, {.moves = 2, .stall = "It hung."}},
    };

    // The median is taken over wins: 50, 300, 400, 900 gives the upper middle, 400, while all five
    // scores would give 300. stars0 counts the starless win but not the loss.
    EXPECT_EQ(LevelReport::summary(runs), "level,runs,wins,stalls,median_score,stars1,stars2,stars3,stars0\n"
                                          "4,5,4,0,400,2,0,1,1\n"
                                          "5,1,0,1,0,0,0,0,0\n");
    // Seed 2 wins in 9 moves, the fewest. Level 5 has no win and gets no line.
    EXPECT_EQ(LevelReport::winningSeeds(runs), "level,seed\n4,2\n");
}

} // namespace
