#pragma once

#include "platform/ui/Layout.h"

namespace platform {

/// Lines the items up in one column or one row.
class LinearLayout : public Layout {
public:
    enum class Direction { Vertical, Horizontal };

    explicit LinearLayout(Direction direction) : _direction(direction) {}

    Point arrange(std::span<const DisplayObjectPtr> items, const FixedSize& size) const override;

    Padding padding;
    double gap = 0;
    /// Between the first two items, when it differs from the gap.
    std::optional<double> firstGap;
    HAlign horizontalAlign = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;

private:
    double gapBefore(std::size_t index) const;
    Point lineSize(std::span<const DisplayObjectPtr> items) const;

    Direction _direction;
};

} // namespace platform
