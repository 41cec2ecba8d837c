#pragma once

#include "platform/ui/Layout.h"

namespace platform {

/// Centres each item in a tile of a grid. A tile is as wide as the widest item and as high as the highest.
class TiledLayout : public Layout {
public:
    /// What the items fill one after another, each as far as the group's size allows.
    enum class Fill { Rows, Columns };

    explicit TiledLayout(Fill fill) : _fill(fill) {}

    Point arrange(std::span<const DisplayObjectPtr> items, const FixedSize& size) const override;

    Padding padding;
    double horizontalGap = 0;
    double verticalGap = 0;
    /// Where the grid as a whole stands in the group.
    HAlign horizontalAlign = HAlign::Center;
    VAlign verticalAlign = VAlign::Top;

private:
    Fill _fill;
};

} // namespace platform
