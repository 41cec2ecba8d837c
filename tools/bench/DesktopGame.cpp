/*
 * Runs the game in a desktop window for a benchmark, frame by frame. Both waiting and hurrying go
 * through runFrame, which returns after the drawing is finished.
 */
#include "bench/DesktopGame.h"

#include "bench/Measuring.h"
#include "host/headless/Shortcuts.h"
#include "platform/core/FrameLoop.h"
#include "zun/Main.h"

using namespace platform;

namespace bench {
namespace {

constexpr double PATIENCE_MILLISECONDS = 60'000;
constexpr int STEPS_PER_HURRIED_FRAME = 20;

} // namespace

DesktopGame::DesktopGame(const std::filesystem::path& dataFolder) : _host({.size = SCREEN, .dataDir = dataFolder}) {
    zun::Main::launch();
    _host.start();
}

void DesktopGame::runUntilShowing(std::string_view sceneName) {
    // A scene that already shows costs no frame; otherwise frames run until it comes or a minute
    // of real time has passed.
    for (const Stopwatch waiting; !host::Shortcuts::isShowing(sceneName); runFrame())
        if (waiting.milliseconds() > PATIENCE_MILLISECONDS)
            throw std::runtime_error(fmt::format("the scene \"{}\" did not come", sceneName));
}

void DesktopGame::hurryThrough(double seconds) {
    FrameLoop& loop = FrameLoop::instance();
    // The end is set in the loop's own time. Each round takes 19 extra steps before its drawn
    // frame, so it can run a little past the end.
    for (const double end = loop.elapsedMilliseconds() + seconds * 1000; loop.elapsedMilliseconds() < end; runFrame())
        for (int step = 1; step < STEPS_PER_HURRIED_FRAME; ++step)
            loop.step();
}

void DesktopGame::runFrame() {
    _host.runFrame();
    host::Renderer::finish();
}

} // namespace bench
