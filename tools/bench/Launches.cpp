/*
 * Times programs from the outside by starting them as processes of their own. The program under
 * test stops itself with SIGSTOP once its picture is up, and timeLaunch() takes that stop as the
 * end of the launch. The idle measurement instead lets the game run and compares two readings of
 * its CPU time.
 */
#include "bench/Launches.h"

#include "bench/DesktopGame.h"
#include "bench/Measuring.h"
#include "bench/Process.h"
#include "host/common/TemporaryFolder.h"
#include "zun/config/SceneNames.h"

#include <csignal>
#include <thread>

namespace bench {
namespace {

constexpr int LAUNCHES = 9;
constexpr std::chrono::seconds TIME_TO_COME_TO_REST{5};
constexpr std::chrono::seconds TIME_AT_REST{5};

// The result is computed before the destructor of the process runs, so killing the child does not
// count.
double timeLaunch(std::string_view program, std::vector<std::string> arguments) {
    const Stopwatch watch;
    Process process(program, std::move(arguments));
    process.waitUntilStopped();
    return watch.milliseconds();
}

} // namespace

void stopAtTitle(const std::filesystem::path& dataFolder) {
    DesktopGame game(dataFolder);
    game.runUntilShowing(zun::SceneNames::INIT_SCENE);
    std::raise(SIGSTOP);
}

double measureTitleRatio() {
    Samples bare;
    Samples title;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        const host::TemporaryFolder profile;
        bare.add(timeLaunch("zun-bare-window", {}));
        title.add(timeLaunch("zun-bench", {std::string(STOP_AT_TITLE), profile.path()}));
    }
    note("  title: median {:.0f} ms, slowest {:.0f} ms; bare window: median {:.0f} ms", title.median(), title.highest(),
         bare.median());
    return title.median() / bare.median();
}

double measureIdlePercent() {
    const host::TemporaryFolder profile;
    Process game("zun-cricket",
                 {"--size", fmt::format("{}x{}", SCREEN.width, SCREEN.height), "--data-dir", profile.path()});
    std::this_thread::sleep_for(TIME_TO_COME_TO_REST);
    const double usedBefore = game.cpuMilliseconds();
    const Stopwatch watch;
    std::this_thread::sleep_for(TIME_AT_REST);
    // 150 ms of CPU time over 5000 ms on the wall give 3. Several busy threads can exceed 100.
    return 100 * (game.cpuMilliseconds() - usedBefore) / watch.milliseconds();
}

} // namespace bench
