/*
 * Paints the stage into a draw list and has the renderer turn that into a bitmap, with the number
 * of batches as its draw calls.
 */
#include "host/headless/Camera.h"

#include "host/graphics/Pictures.h"
#include "platform/display/Stage.h"

namespace host {

using namespace platform;

Color Screenshot::pixel(int x, int y) const {
    if (x < 0 || x >= bitmap.width || y < 0 || y >= bitmap.height)
        throw std::out_of_range("The pixel lies outside the screenshot.");
    // Four bytes a pixel: at a width of 10, (3, 2) starts at byte 92. Bytes 255, 128, 0 give
    // 0xFF8000; the fourth is left out.
    const std::uint8_t* bytes = &bitmap.pixels[4 * static_cast<std::size_t>(y * bitmap.width + x)];
    return static_cast<Color>(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
}

void Screenshot::save(const std::filesystem::path& path) const {
    savePng(bitmap, path);
}

Screenshot Camera::shoot() {
    const Stage& stage = Stage::instance();
    DrawList list;
    stage.paint(list);
    return {_renderer.capture(list, {stage.screenWidth(), stage.screenHeight()}),
            static_cast<int>(list.batches().size())};
}

} // namespace host
