#pragma once

#include "host/graphics/Size.h"

#include <memory>

struct SDL_Window;

namespace host {

/// SDL's video subsystem, for as long as the object lives. Throws when there is nothing to draw on.
class VideoSystem {
public:
    enum class Kind { Display, Offscreen };

    explicit VideoSystem(Kind kind);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
};

/// A resizable window whose OpenGL ES 2 context is the current one. Throws when either cannot be made.
class GlWindow {
public:
    GlWindow(const VideoSystem& video, const char* title, Size size);

    SDL_Window* handle() const { return _window.get(); }
    /// In the units of the mouse.
    Size size() const;
    /// Larger than size() on a high-density display.
    Size pixelSize() const;
    bool isMinimised() const;
    void present();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace host
