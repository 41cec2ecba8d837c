/*
 * Turns finished runs into CSV text. The two tables by level go through byLevel(), which sorts the
 * runs into one Tally per level, while everyRun() formats the runs directly in the order given.
 * The tallies sit in an ordered map, so their rows come out by ascending level however the runs
 * were ordered. A level without a run gets no row.
 */
#include "playtest/LevelReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace playtest::LevelReport {
namespace {

struct Tally {
    int runs = 0;
    int stalls = 0;
    std::vector<Run> wins;

    // Sorts the wins in place, so it can't be const. With an even count it takes the upper of the
    // two middle scores: of four wins, the one at index 2.
    int medianScore() {
        std::ranges::sort(wins, {}, [](const Run& win) { return win.outcome.score; });
        return wins.empty() ? 0 : wins[wins.size() / 2].outcome.score;
    }

    auto winsWith(int stars) const {
        return std::ranges::count(wins, stars, [](const Run& win) { return win.outcome.stars; });
    }
};

std::map<int, Tally> byLevel(std::span<const Run> runs) {
    std::map<int, Tally> tallies;
    for (const Run& run : runs) {
        Tally& tally = tallies[run.plan.level];
        ++tally.runs;
        tally.stalls += !run.outcome.stall.empty();
        if (run.outcome.won)
            tally.wins.push_back(run);
    }
    return tallies;
}

} // namespace

std::string summary(std::span<const Run> runs) {
    std::string table = "level,runs,wins,stalls,median_score,stars1,stars2,stars3,stars0\n";
    for (auto& [level, tally] : byLevel(runs))
        table += fmt::format("{},{},{},{},{},{},{},{},{}\n", level, tally.runs, tally.wins.size(), tally.stalls,
                             tally.medianScore(), tally.winsWith(1), tally.winsWith(2), tally.winsWith(3),
                             tally.winsWith(0));
    return table;
}

std::string everyRun(std::span<const Run> runs) {
    std::string table = "level,seed,won,stalled,moves,score,stars\n";
    for (const auto& [plan, outcome] : runs)
        table += fmt::format("{},{},{:d},{:d},{},{},{}\n", plan.level, plan.seed, outcome.won, !outcome.stall.empty(),
                             outcome.moves, outcome.score, outcome.stars);
    return table;
}

std::string winningSeeds(std::span<const Run> runs) {
    std::string table = "level,seed\n";
    for (const auto& [level, tally] : byLevel(runs)) {
        // On a tie the first such run in the given order is taken.
        const auto quickest =
            std::ranges::min_element(tally.wins, {}, [](const Run& win) { return win.outcome.moves; });
        if (quickest != tally.wins.end())
            table += fmt::format("{},{}\n", level, quickest->plan.seed);
    }
    return table;
}

} // namespace playtest::LevelReport
