#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// A distance from a side of the parent or, when one is set, from the facing side of a sibling.
struct Anchor {
    double distance = 0;
    std::weak_ptr<DisplayObject> sibling;
};

/// Where an AnchorLayout puts an object. A side without an anchor is free; two opposite ones stretch the object.
struct AnchorData {
    std::optional<Anchor> top;
    std::optional<Anchor> right;
    std::optional<Anchor> bottom;
    std::optional<Anchor> left;
    std::optional<Anchor> horizontalCenter;
    std::optional<Anchor> verticalCenter;
};

/// What layouts read of a display object. A group sees a change at its next rearrange().
class LayoutItem {
public:
    std::optional<AnchorData> layoutData;
    bool includeInLayout = true;

protected:
    ~LayoutItem() = default;
};

} // namespace platform
