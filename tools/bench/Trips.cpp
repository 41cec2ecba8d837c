/*
 * Sends one game back and forth between the map and a busy level, and records the time of each
 * change and the memory held in the level. All trips share one game and one process, so memory
 * that is not given back adds up in the later readings.
 */
#include "bench/Trips.h"

#include "bench/DesktopGame.h"
#include "bench/Measuring.h"
#include "host/common/TemporaryFolder.h"
#include "host/headless/Shortcuts.h"
#include "zun/config/SceneNames.h"

#include <unistd.h>

#include <fstream>

using namespace host;
using namespace zun;

namespace bench {
namespace {

constexpr int TRIPS = 50;
constexpr int TRIPS_PER_NOTE = 5;
/// Growth counts from here: the first trips fill the caches.
constexpr int FIRST_COUNTED_TRIP = 5;
/// Enough for the introduction, the fall of the blocks and the first hint.
constexpr double SECONDS_IN_LEVEL = 10;
constexpr double SECONDS_ON_MAP = 2;

// The first two fields are the total and the resident size, both in pages. With pages of 4096
// bytes, 25600 resident pages are 100 MiB.
double residentMebibytes() {
    double pages = 0;
    double residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> pages >> residentPages))
        throw std::runtime_error("cannot read the resident memory");
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The watch starts before the request, so work done within the request itself counts too.
double timeChange(DesktopGame& game, std::string_view sceneName, const std::function<void()>& request) {
    const Stopwatch watch;
    request();
    game.runUntilShowing(sceneName);
    return watch.milliseconds();
}

} // namespace

TripFigures measureTrips() {
    const TemporaryFolder profile;
    DesktopGame game(profile.path());
    game.runUntilShowing(SceneNames::INIT_SCENE);
    Shortcuts::requestMap();
    game.runUntilShowing(SceneNames::MAP_SCENE);

    Samples toLevel;
    Samples toMap;
    std::vector<double> resident;
    for (int trip = 1; trip <= TRIPS; ++trip) {
        game.hurryThrough(SECONDS_ON_MAP);
        toLevel.add(timeChange(game, SceneNames::MINIGAME_SCENE, [] { Shortcuts::requestLevel(BUSY_LEVEL); }));
        game.hurryThrough(SECONDS_IN_LEVEL);
        // Read at the same point of each trip, before the level is left, so that the readings can
        // be compared.
        resident.push_back(residentMebibytes());
        toMap.add(timeChange(game, SceneNames::MAP_SCENE, Shortcuts::requestMap));
        if (trip % TRIPS_PER_NOTE == 0)
            note("  trip {} of {}: {:.1f} MiB in the level", trip, TRIPS, resident.back());
    }
    note("  to the level: median {:.0f} ms, slowest {:.0f} ms; to the map: median {:.0f} ms, slowest {:.0f} ms",
         toLevel.median(), toLevel.highest(), toMap.median(), toMap.highest());
    // Of 50 samples, the 95th percentile is rank 48, the third slowest. Growth is the reading of
    // trip 50 less that of trip 5, which has index 4, and is negative if memory has shrunk.
    return {std::max(toLevel.percentile(95), toMap.percentile(95)), std::ranges::max(resident),
            resident.back() - resident[FIRST_COUNTED_TRIP - 1]};
}

} // namespace bench
