/*
 * Records display objects into a draw list and wraps that list in a texture sheet. Each drawing
 * builds a new sheet of the old pixel size and swaps it in once the recording is complete.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

TextureSheetPtr sheetOf(int width, int height, DrawList drawing = {}) {
    return std::make_shared<TextureSheet>(
        TextureSheet{.width = width, .height = height, .drawing = std::make_shared<DrawList>(std::move(drawing))});
}

// Rounds up so that no part of a unit is lost, and gives at least 1: 10.2 units at scale 2 make 21
// pixels.
int pixelsFor(double units) {
    return std::max(1, static_cast<int>(std::ceil(units * Stage::instance().contentScaleFactor())));
}

} // namespace

RenderTexture::RenderTexture(double width, double height)
    : Texture(sheetOf(pixelsFor(width), pixelsFor(height)), Stage::instance().contentScaleFactor()) {}

void RenderTexture::draw(std::initializer_list<const DisplayObject*> objects) {
    DrawList drawing;
    Painter painter(drawing, {.a = scale(), .d = scale()});
    for (const DisplayObject* object : objects)
        painter.drawChild(*object);
    replaceSheet(sheetOf(sheet()->width, sheet()->height, std::move(drawing)));
}

} // namespace platform
