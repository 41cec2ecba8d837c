/*
 * Keeps a control's box in step with its content. rearrange() runs arrange() and, if the box comes
 * out different, goes on to the parent control, so a change climbs the tree until a box stays as
 * it was.
 */
#include "platform/ui/Control.h"

namespace platform {

void Control::setWidth(double width) {
    _fixedSize.width = width;
    rearrange();
}

void Control::setHeight(double height) {
    _fixedSize.height = height;
    rearrange();
}

Rect Control::localBounds() const {
    // With both sides given, the content need not be measured.
    const Point size = _fixedSize.orElse(_fixedSize.width && _fixedSize.height ? Point{} : contentSize());
    return {0, 0, size.x, size.y};
}

void Control::rearrange() {
    // Arranging resizes children, and they ask their parent to rearrange.
    if (std::exchange(_arranging, true))
        return;
    arrange();
    _arranging = false;

    // Read after arrange(), which may change what contentSize() gives.
    const Rect box = localBounds();
    if (std::exchange(_arrangedBox, box) == box)
        return;
    if (auto* outer = dynamic_cast<Control*>(parent()))
        outer->rearrange();
}

DisplayObject* Control::hitBox(Point point) {
    return visible() && touchable() && localBounds().contains(point) ? this : nullptr;
}

DisplayObject* Control::hitChildOrBox(Point point) {
    auto* hit = Sprite::hitTest(point);
    return hit ? hit : hitBox(point);
}

} // namespace platform
