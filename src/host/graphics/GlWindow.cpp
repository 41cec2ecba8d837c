#include "host/graphics/GlWindow.h"

#include "host/common/QuietErrors.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace host {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Without a display SDL settles for a driver that shows nothing, which is of use only to someone who asked for it.
bool fellBackToBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

SDL_Window* openWindow(const char* title, Size size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail("cannot open a window");
    return window;
}

} // namespace

VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the quit event that SDL would make of an interrupt.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display to open a window on");
    if (fellBackToBlindDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on");
    }
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const VideoSystem&, const char* title, Size size)
    : _window(openWindow(title, size), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(handle()), SDL_GL_DeleteContext) {
    if (!_context)
        fail("OpenGL ES 2 is not available");
    SDL_GL_SetSwapInterval(1);
}

Size GlWindow::size() const {
    Size size;
    SDL_GetWindowSize(handle(), &size.width, &size.height);
    return size;
}

Size GlWindow::pixelSize() const {
    Size size;
    SDL_GL_GetDrawableSize(handle(), &size.width, &size.height);
    return size;
}

bool GlWindow::isMinimised() const {
    return (SDL_GetWindowFlags(handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void GlWindow::present() {
    SDL_GL_SwapWindow(handle());
}

} // namespace host

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep memory in their own globals, which looks leaked once they are unloaded. Keep them loaded.
extern "C" int dlclose(void*) {
    return 0;
}

// The message bus that the window system talks over keeps a buffer until the process ends; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
