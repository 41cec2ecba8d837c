/*
 * Reads the command line, runs the chosen measurements in the order of a table and prints their
 * figures to the standard output, while progress goes to the standard error. The same executable
 * also serves as the launched game: with STOP_AT_TITLE and a folder it measures nothing and stops
 * at the title. Any exception ends the run with a message and a failure code, after the figures
 * that were already printed.
 */
#include "bench/Frames.h"
#include "bench/Launches.h"
#include "bench/Measuring.h"
#include "bench/Simulation.h"
#include "bench/Trips.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

using namespace bench;

namespace {

constexpr std::string_view USAGE = R"(Usage: zun-bench [trips] [launch] [idle] [frames] [simulation]

Measures the game at 768x1024 on Mesa's software renderer, and prints one "name value" line for each figure.
Names choose some of the measurements; all of them take about two minutes. Without a display it draws off screen.
)";

// The precision is itself an argument: 2 decimals turn 1.234 into "1.23". Flushing after each line
// lets a reader of a pipe see a figure at once, and keeps it if a later measurement fails.
void print(std::string_view name, double value, int decimals) {
    fmt::print("{} {:.{}f}\n", name, value, decimals);
    std::fflush(stdout);
}

void reportTrips() {
    const TripFigures trips = measureTrips();
    print("scene_change_ms", trips.sceneChangeMilliseconds, 0);
    print("rss_level_mib", trips.levelMebibytes, 1);
    print("rss_growth_mib", trips.growthMebibytes, 2);
}

void reportFrames() {
    const FrameFigures frames = measureFrames();
    print("step_p99_ms", frames.stepP99Milliseconds, 2);
    print("frame_ratio", frames.frameRatio, 2);
    print("draw_calls_level", frames.drawCallsAtRest, 0);
    print("draw_calls_peak", frames.drawCallsAtPeak, 0);
}

struct Measurement {
    std::string_view name;
    void (*report)();
};

/// The trips come first, since they weigh this process.
constexpr Measurement MEASUREMENTS[]{
    {"trips", reportTrips},
    {"launch", [] { print("title_ratio", measureTitleRatio(), 2); }},
    {"idle", [] { print("idle_cpu_percent", measureIdlePercent(), 2); }},
    {"frames", reportFrames},
    {"simulation", [] { print("sim_speed", measureSimulationSpeed(), 0); }},
};

bool isMeasurement(std::string_view name) {
    return std::ranges::count(MEASUREMENTS, name, &Measurement::name) > 0;
}

/// The programs that are launched inherit this. What the caller has set is left alone.
void chooseDrivers() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into a quit event, and an
    // interrupt from the keyboard would no longer end the program by itself.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
    // Sounds are decoded and mixed as ever, but not heard.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

void measure(const std::vector<std::string_view>& chosen) {
    chooseDrivers();
    // The game's own trace must stay out of the figures.
    std::cout.rdbuf(nullptr);
    // Walks the table and not the arguments, so "frames trips frames" runs the trips first and the
    // frames once.
    for (const auto& [name, report] : MEASUREMENTS) {
        if (chosen.empty() || std::ranges::count(chosen, name) > 0) {
            note("Measuring: {}", name);
            report();
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        // Comes before the check of the names, since the option is not a measurement. The drivers
        // are not chosen here, because a launched game inherits the environment of the measuring
        // process.
        if (arguments.size() == 2 && arguments[0] == STOP_AT_TITLE) {
            stopAtTitle(arguments[1]);
        } else if (std::ranges::all_of(arguments, isMeasurement)) {
            // Also reached without arguments, as all_of() holds for an empty list. measure() then
            // runs everything.
            measure(arguments);
        } else {
            std::cerr << USAGE;
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        note("zun-bench: {}", error.what());
        return EXIT_FAILURE;
    }
}
