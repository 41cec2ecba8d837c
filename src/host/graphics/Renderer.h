#pragma once

#include "host/graphics/GlWindow.h"
#include "platform/display/DrawList.h"

namespace host {

/// Draws draw lists with OpenGL ES 2, one call for each batch.
/// A sheet goes to the graphics device when it is first shown, and leaves it once no texture holds it any more,
/// or once several others have gone out of sight after it.
class Renderer {
public:
    /// The window must outlive the renderer.
    explicit Renderer(const GlWindow& window);
    ~Renderer();

    /// Stretches a list of that size over an area of the window, in pixels from its top left. The rest is black.
    void draw(const platform::DrawList& list, Size listSize, const platform::Rect& area);
    /// Draws a list on black, away from the window, and reads the pixels back.
    platform::Bitmap capture(const platform::DrawList& list, Size size);
    /// A driver compiles a shader when it first draws with it, which can take a tenth of a second. Each call has it do
    /// that for one more, ahead of need. The window shows nothing of it, as long as draw() comes before present().
    void warmUp();
    /// Waits until the graphics device has done all that it was asked to.
    static void finish();

private:
    class Gpu;

    const GlWindow& _window;
    std::unique_ptr<Gpu> _gpu;
};

} // namespace host
