/*
 * Measures and places objects by their bounds, so that callers need not care about pivots.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

namespace platform {

void placeCorner(DisplayObject& object, Point corner) {
    const Rect bounds = object.bounds();
    // With the position at 50 and the bounds starting at 30, a corner of 100 gives position 120.
    object.setPosition(corner + (object.position() - Point{bounds.x, bounds.y}));
}

Point reachOf(std::span<const DisplayObjectPtr> objects) {
    Point reach;
    for (const auto& object : objects) {
        const Rect bounds = object->bounds();
        reach = {std::max(reach.x, bounds.right()), std::max(reach.y, bounds.bottom())};
    }
    return reach;
}

} // namespace platform
