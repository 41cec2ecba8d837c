/*
 * Dims the stage by drawing a black quad, and then the hole shapes, into one render texture that
 * the image displays; callers fill the holes before show().
 */
#include "minigames/tutorial/TutorialMask.h"

#include "platform/display/RenderTexture.h"
#include "platform/display/Shape.h"

namespace minigames {

using namespace platform;

namespace {

constexpr double SHADE_ALPHA = 0.8;
constexpr double PICTURE_ALPHA = 0.65;

} // namespace

TutorialMask::TutorialMask(double width, double height)
    : Image(nullptr), _dim(create<RenderTexture>(width, height)), _holes(create<Shape>()) {
    setName("tutorialMask");
    setTexture(_dim);
    readjustSize();
    // This multiplies with the alpha of the shade: 0.8 times 0.65 leaves the dimmed parts 52%
    // black.
    setAlpha(PICTURE_ALPHA);
    setTouchable(false);
    setVisible(false);
    _holes->setBlendMode(BlendMode::Erase);
}

void TutorialMask::clear() {
    _dim->clear();
    _holes->clear();
}

void TutorialMask::show() {
    Quad shade(_dim->width(), _dim->height(), BLACK);
    shade.setAlpha(SHADE_ALPHA);
    // The quad goes first, since the erasing shape can only take away what is already in the
    // texture.
    _dim->draw({&shade, _holes.get()});
    setVisible(true);
}

} // namespace minigames
