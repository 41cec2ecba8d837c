#pragma once

#include "platform/display/TextField.h"

#include <span>

namespace platform {

struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;
};

/// The size that a control has been given. Along an axis without one, it is as large as its content.
struct FixedSize {
    std::optional<double> width;
    std::optional<double> height;

    Point orElse(Point content) const { return {width.value_or(content.x), height.value_or(content.y)}; }
};

/// A rule that places the children of a LayoutGroup.
class Layout {
public:
    virtual ~Layout() = default;

    /// Places the items and gives the width and height that they need.
    virtual Point arrange(std::span<const DisplayObjectPtr> items, const FixedSize& size) const = 0;
};

/// Moves the top left corner of the object's bounds, wherever its pivot is.
void placeCorner(DisplayObject& object, Point corner);

/// How far the objects reach to the right of and below the origin of their parent.
Point reachOf(std::span<const DisplayObjectPtr> objects);

} // namespace platform
