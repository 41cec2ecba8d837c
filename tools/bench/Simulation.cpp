#include "bench/Simulation.h"

#include "bench/Measuring.h"
#include "host/headless/LevelDriver.h"
#include "platform/core/FrameLoop.h"

#include <ctime>

using namespace host;

namespace bench {
namespace {

/// None of them has a tutorial.
constexpr std::array LEVELS{7, 17, 27, 37, 47, 57, 67, 77};

/// Gives the seconds of game time that it took.
double play(int levelIndex) {
    HeadlessGame game;
    game.waitForTitle();
    LevelDriver level(game);
    level.enter(levelIndex);
    level.waitUntilSettled();
    while (level.takesInput() && level.endRequests().empty()) {
        // What is left may be a swap of special blocks, which this player does not know.
        const auto moves = level.matchingMoves();
        if (moves.empty())
            break;
        level.play(moves.back());
    }
    return platform::FrameLoop::instance().elapsedMilliseconds() / 1000;
}

} // namespace

double measureSimulationSpeed() {
    const std::clock_t start = std::clock();
    double gameSeconds = 0;
    for (const int level : LEVELS)
        gameSeconds += play(level);
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    note("  {:.0f} s of play in {:.2f} s", gameSeconds, cpuSeconds);
    return gameSeconds / cpuSeconds;
}

} // namespace bench
