#pragma once

#include "playtest/Innings.h"

#include <span>

namespace playtest {

struct Run {
    Plan plan;
    /// A crash counts as a stall.
    Outcome outcome;
};

/// The play-tester's tables, as CSV with a header. Levels are given by their index.
namespace LevelReport {

/// One line for each level. The median is that of the wins' scores, and the last columns count wins by their stars:
/// one, two, three, and then none.
std::string summary(std::span<const Run> runs);
/// One line for each run.
std::string everyRun(std::span<const Run> runs);
/// For each level that was won, the seed of the win in the fewest moves.
std::string winningSeeds(std::span<const Run> runs);

} // namespace LevelReport
} // namespace playtest
