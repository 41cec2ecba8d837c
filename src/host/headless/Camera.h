#pragma once

#include "host/graphics/Renderer.h"
#include "platform/display/Color.h"

#include <filesystem>

namespace host {

/// One frame, as the window would have shown it.
struct Screenshot {
    platform::Bitmap bitmap;
    int drawCalls = 0;

    /// Throws for a pixel outside the picture.
    platform::Color pixel(int x, int y) const;
    /// As a PNG file.
    void save(const std::filesystem::path& path) const;
};

/// Draws the stage with the real renderer, through SDL's offscreen driver: it needs no display.
class Camera {
public:
    Screenshot shoot();

private:
    VideoSystem _video{VideoSystem::Kind::Offscreen};
    GlWindow _window{_video, "", {1, 1}};
    Renderer _renderer{_window};
};

} // namespace host
