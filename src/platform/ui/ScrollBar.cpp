/*
 * Maps a scroll value to a thumb position and back. setRange() stores the numbers and rearranges,
 * while onTouch() turns the finger's height into a value, passes it to setRange() and then sends
 * the change event. setRange() sends none itself, so an owner can call it while handling that
 * event.
 */
#include "platform/ui/ScrollBar.h"

#include "platform/core/Singletons.h"
#include "platform/display/TouchEvent.h"
#include "platform/ui/Theme.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double MIN_THUMB_LENGTH = 60;
/// The bar is thinner than a finger, so it takes touches this far to its left too.
constexpr double TOUCH_REACH = 20;

} // namespace

ScrollBar::ScrollBar(std::string_view styleName) : _styleName(styleName) {}

void ScrollBar::onCreated() {
    addListener(TouchEvent::TOUCH, this, &ScrollBar::onTouch);
    if (const auto* theme = Singletons::find<Theme>())
        theme->style(*this, _styleName);
}

void ScrollBar::setSkins(DisplayObjectPtr track, DisplayObjectPtr thumb) {
    removeChildren();
    _track = std::move(track);
    _thumb = std::move(thumb);
    addChild(_track);
    addChild(_thumb);
    rearrange();
}

void ScrollBar::setRange(double value, double maximum, double page) {
    // The maximum must not be below 0, as std::clamp needs ordered limits.
    _value = std::clamp(value, 0.0, maximum);
    _maximum = maximum;
    _page = page;
    rearrange();
}

DisplayObject* ScrollBar::hitTest(Point point) {
    // A touch just left of the bar is moved onto its edge, so only its height still has to fit.
    return hitBox(point.x < 0 && point.x >= -TOUCH_REACH ? Point{0, point.y} : point);
}

Point ScrollBar::contentSize() const {
    return _thumb ? Point{std::max(_track->width(), _thumb->width()), _track->height()} : Point{};
}

void ScrollBar::arrange() {
    if (!_thumb)
        return;
    const Rect box = localBounds();
    _track->setHeight(box.height);
    placeCorner(*_track, {(box.width - _track->width()) / 2, 0});
    _thumb->setHeight(thumbLength());
    placeCorner(*_thumb, {(box.width - _thumb->width()) / 2, thumbTop()});
}

void ScrollBar::onTouch(const TouchEvent& touch) {
    touch.stopPropagation();
    // A thumb that fills the bar cannot move, and the travel is a divisor below.
    if (thumbTravel() <= 0)
        return;
    const double y = touch.positionIn(*this).y;
    if (touch.phase() == TouchPhase::Began) {
        const double onThumb = y - thumbTop();
        // On the bare track the finger grips the thumb's middle, so the thumb jumps to it.
        _grip = onThumb >= 0 && onThumb <= thumbLength() ? onThumb : thumbLength() / 2;
    }
    // With a travel of 200 and a maximum of 1000, a thumb top at 50 gives 250.
    setRange((y - _grip) / thumbTravel() * _maximum, _maximum, _page);
    dispatch(Event::CHANGE);
}

double ScrollBar::thumbLength() const {
    const double length = localBounds().height;
    // The maximum is what lies outside the page: a page of 300 and a maximum of 900 give a
    // quarter, or 75 on a bar of 300.
    const double share = _maximum > 0 ? _page / (_page + _maximum) : 1;
    return std::min(length, std::max(MIN_THUMB_LENGTH, length * share));
}

double ScrollBar::thumbTravel() const {
    return localBounds().height - thumbLength();
}

double ScrollBar::thumbTop() const {
    return _maximum > 0 ? thumbTravel() * _value / _maximum : 0;
}

} // namespace platform
