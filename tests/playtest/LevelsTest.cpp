/*
 * Plays each level of the map from a seed recorded as winning and expects it to be won again with
 * at least one star. The seeds are read from a text file of "level,seed" lines, so a change to a
 * level or to the random draws shows up here as a missing win.
 */
#include "playtest/Innings.h"
#include "support/GameTest.h"
#include "zun/data/MapData.h"

#include <fmt/format.h>

#include <fstream>

namespace {

constexpr std::string_view ADVICE = "If the level or the game's random draws were meant to change, renew the seeds:\n"
                                    "build/release/bin/zun-playtest seeds > " WINNING_SEEDS_FILE;

// The comma belongs to the prefix: without it, level 1 would also match the line of level 12. An
// unreadable file and an absent level both give nullopt.
std::optional<std::uint32_t> winningSeedOf(int level) {
    std::ifstream file(WINNING_SEEDS_FILE);
    const std::string start = fmt::format("{},", level);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(start))
            return std::stoul(line.substr(start.size()));
    return std::nullopt;
}

class EveryLevel : public test::GameTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonFromItsKnownSeedWithoutHelp) {
    const auto seed = winningSeedOf(GetParam());
    // FAIL() returns from the test, so the seed is not read below when there is none.
    if (!seed)
        FAIL() << ADVICE;
    launchToTitle();

    const playtest::Outcome outcome = playtest::Innings(*game, {.level = GetParam(), .seed = *seed}).play();

    // A stall is checked first and without the advice, as it is a different failure from a lost
    // level.
    ASSERT_EQ(outcome.stall, "");
    ASSERT_TRUE(outcome.won) << ADVICE;
    EXPECT_GE(outcome.stars, 1);
}

INSTANTIATE_TEST_SUITE_P(Tour, EveryLevel, testing::Range(0, zun::MapData::LEVEL_COUNT));

} // namespace
