// The yardstick for a launch: opens a window, shows one black frame, and stops itself for zun-bench to see.

#include "bench/Measuring.h"
#include "host/graphics/Renderer.h"

#include <csignal>
#include <cstdlib>

int main() {
    using bench::SCREEN;
    try {
        const host::VideoSystem video(host::VideoSystem::Kind::Display);
        host::GlWindow window(video, "zun-bare-window", SCREEN);
        host::Renderer(window).draw({}, SCREEN, {0, 0, SCREEN.width, SCREEN.height});
        window.present();
        host::Renderer::finish();
        std::raise(SIGSTOP);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        bench::note("zun-bare-window: {}", error.what());
        return EXIT_FAILURE;
    }
}
