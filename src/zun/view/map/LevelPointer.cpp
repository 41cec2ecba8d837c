/*
 * Places the pointer's picture beside a plate and keeps the arrow inside it bouncing. Two tweens
 * on the interface clock share the work: one glides the whole picture, the other moves only the
 * arrow within it, so the bounce goes along wherever the picture rests. Each move stops both
 * before it starts anew.
 */
#include "zun/view/map/LevelPointer.h"

#include "platform/core/Clock.h"
#include "zun/manager/JugglerManager.h"

using namespace platform;

namespace zun {

namespace {

constexpr double X_OFFSET = 2;
constexpr double Y_OFFSET = 84;
constexpr double GLIDE_SECONDS = 0.5;
constexpr double BOUNCE_SECONDS = 1;
constexpr double BOUNCE_HEIGHT = 10;

Clock& uiClock() {
    return *JugglerManager::instance().ui();
}

} // namespace

LevelPointer::LevelPointer(SpritePtr pointerGraphics)
    : _pointerGraphics(std::move(pointerGraphics)), _arrow(_pointerGraphics->child("arrow")) {
    // Its tip overlaps the plate that it asks the player to tap.
    _pointerGraphics->setTouchable(false);
}

void LevelPointer::moveToNextLevel(Point plate, bool animate) {
    standStill();
    const Point target = plate + Point{X_OFFSET, -Y_OFFSET};
    if (animate) {
        uiClock()
            .tween(_pointerGraphics, GLIDE_SECONDS)
            .moveTo(target.x, target.y)
            .onComplete(this, &LevelPointer::startArrowAnim);
    } else {
        _pointerGraphics->setPosition(target);
        startArrowAnim();
    }
}

void LevelPointer::startArrowAnim() {
    // A glide's end and an outside caller may both ask for the bounce; a second endless tween
    // would pull at the same arrow.
    if (uiClock().containsTweensOf(_arrow.get()))
        return;
    uiClock()
        .tween(_arrow, BOUNCE_SECONDS)
        .moveTo(0, -BOUNCE_HEIGHT)
        .ease(Easing::InBounce)
        .repeat(Tween::FOREVER)
        .reverse();
}

void LevelPointer::stopArrowAnim() {
    uiClock().removeTweensOf(_arrow.get());
    // The tween can be cut off in mid-bounce, so the arrow goes back to its resting place for the
    // next one.
    _arrow->setPosition(0, 0);
}

void LevelPointer::clean() {
    standStill();
}

void LevelPointer::standStill() {
    stopArrowAnim();
    uiClock().removeTweensOf(_pointerGraphics.get());
}

} // namespace zun
