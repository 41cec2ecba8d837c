/*
 * Scrolls a content group by moving it under a clip, driven by a dragging finger, the bar or a
 * glide after release. All three end in moveContent(), which keeps position, content and bar
 * together. onTouch() follows the grip from resting to dragging, and step() measures the drag's
 * speed frame by frame or carries on the glide. Drags and glides may pass an end; overshoot()
 * tells how far.
 */
#include "platform/ui/ScrollContainer.h"

#include "platform/core/FrameLoop.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A finger that strays less than this is tapping.
constexpr double DRAG_THRESHOLD = 12;
/// The share of the finger's way that the content follows beyond an end.
constexpr double ELASTICITY = 0.35;

// The rest is per frame.
constexpr double SPEED_SMOOTHING = 0.4;
constexpr double MAX_SPEED = 80;
// The share of the speed left after a frame; ten frames leave about 63 percent.
constexpr double GLIDE_KEPT = 0.955;
constexpr double GLIDE_KEPT_PAST_END = 0.5;
// The share of the way beyond an end that is taken back.
constexpr double SPRING_BACK = 0.18;
constexpr double STANDSTILL = 0.1;
/// A touch on content that glides faster than this only stops it.
constexpr double CATCH_SPEED = 2;

} // namespace

ScrollContainer::ScrollContainer(std::string_view scrollBarStyle)
    : _content(add<LayoutGroup>()), _bar(add<ScrollBar>(scrollBarStyle)) {
    addListener(TouchEvent::TOUCH, this, &ScrollContainer::onTouch);
    _bar->addListener(Event::CHANGE, this, &ScrollContainer::onBarMoved);
    FrameLoop::instance().addListener(FrameLoop::ENTER_FRAME, this, &ScrollContainer::step);
}

double ScrollContainer::maxScrollPosition() const {
    return std::max(0.0, _content->height() - localBounds().height);
}

void ScrollContainer::scrollTo(double position) {
    _speed = 0;
    // Taking off the overshoot puts the position at the nearest end.
    moveContent(position - overshoot(position));
}

Point ScrollContainer::contentSize() const {
    return {_content->width() + _bar->width(), _content->height()};
}

void ScrollContainer::arrange() {
    const Rect box = localBounds();
    setClipRect(box);
    _bar->setX(box.width - _bar->width());
    _bar->setHeight(box.height);
    // Refreshes the bar's range. If the content has shrunk, the position may now lie beyond the
    // end, and step() brings it back once no finger is down.
    moveContent(_position);
}

void ScrollContainer::onTouch(const TouchEvent& touch) {
    const double y = touch.positionIn(*this).y;
    switch (touch.phase()) {
    case TouchPhase::Began:
        _grip = Grip::Resting;
        _gripY = y;
        // Catching a fast glide is a drag from the start, so letting go is no tap.
        if (std::abs(std::exchange(_speed, 0)) > CATCH_SPEED)
            beginDrag(touch);
        break;
    case TouchPhase::Moved:
        if (_grip == Grip::Resting && std::abs(y - _gripY) > DRAG_THRESHOLD) {
            // Takes the threshold out of the way dragged, so that the content does not jump: a
            // grip at 100 and a finger at 85 put the grip at 88, and the content moves by 3.
            _gripY += std::copysign(DRAG_THRESHOLD, y - _gripY);
            beginDrag(touch);
        }
        if (_grip == Grip::Dragging) {
            // A pull of 100 beyond an end shows as 35; beginDrag() reckons the other way, from 35
            // to 100.
            const double pulled = _positionAtGrip + _gripY - y;
            moveContent(pulled - overshoot(pulled) * (1 - ELASTICITY));
        }
        break;
    case TouchPhase::Ended:
        if (std::exchange(_grip, Grip::None) == Grip::Resting)
            onTap(touch);
        break;
    }
}

void ScrollContainer::beginDrag(const TouchEvent& touch) {
    _grip = Grip::Dragging;
    _positionAtLastFrame = _position;
    // Content caught beyond an end must not jump: this is the pull that would have brought it there.
    _positionAtGrip = _position + overshoot(_position) * (1 / ELASTICITY - 1);
    if (auto* button = dynamic_cast<Button*>(touch.touched().get()))
        button->cancelPress();
}

void ScrollContainer::onBarMoved() {
    // The bar sends no event when its range is set, so this does not call itself.
    scrollTo(_bar->value());
}

void ScrollContainer::step() {
    if (_grip == Grip::Dragging) {
        // The way moved since the last frame is blended in: a speed of 10 and a move of 20 give
        // 14. A finger held still lets the speed fade, so release does not fling the content.
        const double moved = _position - std::exchange(_positionAtLastFrame, _position);
        _speed = std::clamp(std::lerp(_speed, moved, SPEED_SMOOTHING), -MAX_SPEED, MAX_SPEED);
    } else if (_grip == Grip::None && (_speed != 0 || overshoot(_position) != 0)) {
        glide();
    }
}

void ScrollContainer::glide() {
    const double position = _position + _speed;
    const double beyond = overshoot(position);
    _speed *= beyond == 0 ? GLIDE_KEPT : GLIDE_KEPT_PAST_END;
    // Both must be small, or content would stop beyond an end or in mid-glide. scrollTo() then
    // sets the speed to 0, which ends the glide.
    if (std::abs(_speed) < STANDSTILL && std::abs(beyond) < STANDSTILL)
        scrollTo(position);
    else
        moveContent(position - beyond * SPRING_BACK);
}

void ScrollContainer::moveContent(double position) {
    _position = position;
    _content->setY(-position);
    // The bar clamps the position, so its thumb stops at the end while the content goes beyond.
    _bar->setRange(position, maxScrollPosition(), localBounds().height);
}

double ScrollContainer::overshoot(double position) const {
    // With a maximum of 500, 520 gives 20, -30 gives -30 and 200 gives 0.
    return position - std::clamp(position, 0.0, maxScrollPosition());
}

} // namespace platform
