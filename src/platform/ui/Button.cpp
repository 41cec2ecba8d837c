/*
 * Turns touches and hovering into button states, and a completed press into TRIGGERED. onTouch()
 * remembers in _held whether the finger's press counts, and enterState() is the one place where
 * the state changes: it shrinks or restores the face, rearranges the parts and tells the
 * listeners. arrange() compares the parts on show with those that currentSkin() and currentIcon()
 * want, so a new state or setter needs no more than a rearrange().
 */
#include "platform/ui/Button.h"

#include "platform/display/Stage.h"
#include "platform/ui/Theme.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double PRESSED_SCALE = 0.95;
/// How far a finger may slip off the box, which has also shrunk under it, and still count.
constexpr double SLIP_MARGIN = 20;

// Climbs to the root: one hidden or untouchable ancestor is enough to refuse. The null parent
// above the root ends the climb.
bool takesTouches(const DisplayObject* object) {
    return !object || (object->visible() && object->touchable() && takesTouches(object->parent()));
}

} // namespace

Button::Button(std::string_view styleName) : _styleName(styleName) {}

void Button::onCreated() {
    setFace(*this);
    addListener(TouchEvent::TOUCH, this, &Button::onTouch);
    addListener(Stage::HOVER_BEGAN, this, &Button::onHoverBegan);
    addListener(Stage::HOVER_ENDED, this, &Button::cancelPress);
    addListener(REMOVED_FROM_STAGE, this, &Button::cancelPress);
    // The theme comes after setFace(), so a face that it chooses is not overwritten by the
    // default.
    if (const auto* theme = Singletons::find<Theme>())
        theme->style(*this, _styleName);
}

void Button::setSkin(DisplayObjectPtr skin) {
    _skin = std::move(skin);
    rearrange();
}

void Button::setIcon(DisplayObjectPtr icon) {
    _icon = std::move(icon);
    rearrange();
}

void Button::setIconOffset(Point offset) {
    _iconOffset = offset;
    rearrange();
}

TextField& Button::label() {
    if (!_label) {
        _label = add<TextField>(localBounds().width, localBounds().height, "");
        _label->setName("label");
        _label->setAutoScale(true);
    }
    return *_label;
}

// Disabling in the middle of a press drops it, so lifting the finger no longer triggers.
void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled)
        cancelPress();
}

void Button::cancelPress() {
    _held = false;
    enterState(UP_STATE);
}

void Button::trigger() {
    if (_playClickSound)
        _playClickSound();
    dispatch(TRIGGERED);
}

// Measures the parts on show, so a new skin counts only after arrange() has put it up. A skin of
// 100 x 40 with an icon of 30 x 50 gives 100 x 50.
Point Button::contentSize() const {
    Point size;
    for (const auto& part : {_shownSkin, _shownIcon}) {
        if (part)
            size = {std::max(size.x, part->width()), std::max(size.y, part->height())};
    }
    return size;
}

void Button::arrange() {
    showPart(_shownSkin, currentSkin(), 0);
    // The skin has to be settled first, because the icon's index depends on it: 1 above a skin, 0
    // without one.
    showPart(_shownIcon, currentIcon(), _shownSkin ? 1 : 0);

    const Rect box = localBounds();
    if (_shownSkin) {
        _shownSkin->setSize(box.width, box.height);
        placeCorner(*_shownSkin, {});
    }
    // In a box of 100 x 40, an icon of 20 x 20 without offset lands at (40, 10).
    if (_shownIcon)
        placeCorner(*_shownIcon, box.centre() - Point{_shownIcon->width(), _shownIcon->height()} * 0.5 + _iconOffset);
    if (_label)
        _label->setSize(box.width, box.height);
}

void Button::showPart(DisplayObjectPtr& shown, DisplayObjectPtr wanted, int index) {
    // An unchanged part stays in the child list, so repeated layouts do not remove and add it
    // again.
    if (shown == wanted)
        return;
    removeChild(shown.get());
    shown = std::move(wanted);
    if (shown)
        addChildAt(shown, index);
}

void Button::onTouch(const TouchEvent& touch) {
    // Decided once, when the finger goes down: enabling the button during a touch does not bring
    // that touch to life.
    if (touch.phase() == TouchPhase::Began)
        _held = _enabled;
    if (!_held)
        return;

    // Asked before cancelPress(), which restores the face's scale and so can change where the
    // touch lies within the button.
    const bool under = isUnder(touch);
    if (touch.phase() != TouchPhase::Ended) {
        // Slipping off shows the up state but keeps _held, so the finger can slide back and press
        // again.
        enterState(under ? DOWN_STATE : UP_STATE);
        return;
    }
    // The press is over before trigger() runs, so a listener finds the button up and its face
    // restored.
    cancelPress();
    if (under)
        trigger();
}

void Button::onHoverBegan() {
    if (_enabled)
        enterState(HOVER_STATE);
}

bool Button::isUnder(const TouchEvent& touch) const {
    const Rect box = localBounds();
    const Rect area{-SLIP_MARGIN, -SLIP_MARGIN, box.width + 2 * SLIP_MARGIN, box.height + 2 * SLIP_MARGIN};
    // A touch stays with its object, even when that has been locked or hidden since the finger went down.
    return takesTouches(this) && area.contains(touch.positionIn(*this));
}

// Entering the current state again does nothing, so listeners hear changes only. The view is
// stored, not its text, so pass one of the state constants.
void Button::enterState(std::string_view state) {
    if (std::exchange(_state, state) == state)
        return;
    if (state == DOWN_STATE)
        pressFace();
    else
        releaseFace();
    rearrange();
    dispatch(state);
}

// Runs only on entering DOWN_STATE, so the pose saved here is the unpressed one that releaseFace()
// puts back.
void Button::pressFace() {
    const auto face = _face.lock();
    if (!face)
        return;
    _restingPose = {{face->scaleX(), face->scaleY()}, {face->pivotX(), face->pivotY()}};
    // The pivot keeps the middle in place, so the position stays free for whoever is moving the face.
    const Point middle = boundsIn(face.get()).centre();
    // Solves (middle - newPivot) * 0.95 = middle - pivot, per unit of resting scale. With middle
    // 50 and pivot 0 the new pivot is about -2.63, and 52.63 * 0.95 is 50 again.
    const Point pivot = middle - (middle - _restingPose->pivot) * (1 / PRESSED_SCALE);
    face->setPivot(pivot.x, pivot.y);
    face->setScaleX(_restingPose->scale.x * PRESSED_SCALE);
    face->setScaleY(_restingPose->scale.y * PRESSED_SCALE);
}

void Button::releaseFace() {
    // Taking the pose out makes a second release harmless, as when going from hover to up.
    const auto pose = std::exchange(_restingPose, std::nullopt);
    const auto face = _face.lock();
    if (!pose || !face)
        return;
    face->setPivot(pose->pivot.x, pose->pivot.y);
    face->setScaleX(pose->scale.x);
    face->setScaleY(pose->scale.y);
}

} // namespace platform
