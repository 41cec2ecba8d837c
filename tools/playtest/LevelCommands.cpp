/*
 * Carries out the commands that play or picture levels in bulk: each reads its options into a list
 * of plans, has workers run them, and reports. Outcomes come back from the workers as text, so
 * encode() and decode() have to agree on the fields and their order. All options must be taken
 * before expectNoMore(), which comes before the game is started. Stalls and crashes decide the
 * exit status; a lost level does not.
 */
#include "playtest/LevelCommands.h"

#include "host/headless/Camera.h"
#include "playtest/Arguments.h"
#include "playtest/LevelReport.h"
#include "playtest/Workers.h"
#include "zun/data/MapData.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <sstream>

namespace playtest::LevelCommands {
namespace {

constexpr int DEFAULT_RUNS = 100;
constexpr int MAX_RUNS = 100'000;
// Leaves room for the runs added to it: 1,000,000,000 + 99,999 still fits a 32-bit int.
constexpr int MAX_SEED = 1'000'000'000;
/// By then the introduction has gone, and the hint has not come yet.
constexpr double PICTURE_SECONDS = 5;

std::vector<int> readLevels(Arguments& arguments) {
    if (const auto only = arguments.number("--only", 0, zun::MapData::LEVEL_COUNT - 1))
        return {*only};
    std::vector<int> all(zun::MapData::LEVEL_COUNT);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

std::vector<Plan> readPlans(Arguments& arguments, Plan plan) {
    const int runs = arguments.number("--runs", 1, MAX_RUNS).value_or(DEFAULT_RUNS);
    const int firstSeed = arguments.number("--seed", 0, MAX_SEED).value_or(1);
    std::vector<Plan> plans;
    for (const int level : readLevels(arguments)) {
        for (int run = 0; run < runs; ++run) {
            plan.level = level;
            // Every level gets the same row of seeds: --seed 500 with --runs 3 gives 500, 501 and
            // 502 for each.
            plan.seed = firstSeed + run;
            plans.push_back(plan);
        }
    }
    return plans;
}

std::string encode(const Outcome& outcome) {
    // The stall comes last because it may contain spaces. The win is written as 1 or 0, which the
    // stream can read back into a bool.
    return fmt::format("{:d} {} {} {} {}", outcome.won, outcome.score, outcome.stars, outcome.moves, outcome.stall);
}

Outcome decode(const JobResult& result) {
    // A crash becomes a stall, so that both are reported the same way, and the output of such a
    // run is not read.
    if (!result.crash.empty())
        return {.stall = "Crashed: " + result.crash};
    Outcome outcome;
    std::istringstream fields(result.output);
    fields >> outcome.won >> outcome.score >> outcome.stars >> outcome.moves >> std::ws;
    // Takes the rest of the line, spaces and all. With no stall the stream is already at its end,
    // and the field stays empty.
    std::getline(fields, outcome.stall);
    return outcome;
}

/// Starts the game once, and gives every plan a copy of it.
std::vector<Run> runAll(const std::vector<Plan>& plans, const Workers& workers,
                        const std::function<Outcome(host::HeadlessGame&, const Plan&)>& run) {
    host::HeadlessGame game;
    // Innings expects the title, so the game is brought there before the workers take over.
    game.waitForTitle();
    const auto results =
        workers.run(static_cast<int>(plans.size()), [&](int index) { return encode(run(game, plans[index])); });
    std::vector<Run> runs;
    for (std::size_t index = 0; index < plans.size(); ++index)
        runs.push_back({plans[index], decode(results[index])});
    return runs;
}

int reportStalls(const std::vector<Run>& runs) {
    int status = EXIT_SUCCESS;
    for (const auto& [plan, outcome] : runs) {
        if (outcome.stall.empty())
            continue;
        fmt::print(stderr, "level {}, seed {}: {}\n", plan.level, plan.seed, outcome.stall);
        // One stall among all the runs is enough to fail the command, but the loop goes on to list
        // the others.
        status = EXIT_FAILURE;
    }
    return status;
}

int playAndReport(Arguments& arguments, const Plan& pattern, std::string (*report)(std::span<const Run>)) {
    const std::vector<Plan> plans = readPlans(arguments, pattern);
    const Workers workers(arguments);
    arguments.expectNoMore();

    const auto runs = runAll(plans, workers, [](auto& game, const Plan& plan) { return Innings(game, plan).play(); });
    fmt::print("{}", report(runs));
    // Pushes the report out before the stalls go to the other stream, so that the two keep their
    // order on a shared terminal.
    std::fflush(stdout);
    return reportStalls(runs);
}

} // namespace

int levels(Arguments& arguments) {
    const Plan pattern{.boosters = arguments.flag("--boosters"), .powerUps = arguments.flag("--powerups")};
    // The flag is taken while the arguments of the call are evaluated, hence before
    // playAndReport() rejects leftovers.
    return playAndReport(arguments, pattern, arguments.flag("--each") ? LevelReport::everyRun : LevelReport::summary);
}

int seeds(Arguments& arguments) {
    return playAndReport(arguments, {}, LevelReport::winningSeeds);
}

int boards(Arguments& arguments) {
    const std::filesystem::path folder = arguments.text("--out").value_or(".");
    // The plans keep the default seed, so a level is pictured with the same draws from one call to
    // the next.
    std::vector<Plan> plans;
    for (const int level : readLevels(arguments))
        plans.push_back({.level = level});
    const Workers workers(arguments);
    arguments.expectNoMore();

    std::filesystem::create_directories(folder);
    return reportStalls(runAll(plans, workers, [&](host::HeadlessGame& game, const Plan& plan) {
        // Constructing it enters the level, which is enough for a picture; play() is not called,
        // so the bot makes no move.
        const Innings innings(game, plan);
        game.host().advance(PICTURE_SECONDS);
        game.host().screenshot().save(folder / fmt::format("level_{}.png", plan.level));
        // An empty outcome has no stall and so counts as a success.
        return Outcome();
    }));
}

} // namespace playtest::LevelCommands
