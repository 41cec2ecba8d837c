/*
 * Places items in a column or a row in two passes: lineSize() measures them with their gaps, then
 * arrange() walks along the line and sets each corner. Alignment shares out the room left inside
 * the padding, for the line as a whole along its direction and for each item across it.
 */
#include "platform/ui/LinearLayout.h"

#include <algorithm>

namespace platform {

Point LinearLayout::arrange(std::span<const DisplayObjectPtr> items, const FixedSize& size) const {
    const Point margins{padding.left + padding.right, padding.top + padding.bottom};
    const Point line = lineSize(items);
    // Along an axis without a fixed size, the room equals the line, so nothing is left to share
    // out there.
    const Point room = size.orElse(line + margins) - margins;
    // With a left padding of 10, a room of 200, a width of 80 and a share of 0.5, x is 70.
    const auto alignedX = [&](double width) { return padding.left + (room.x - width) * leadingShare(horizontalAlign); };
    const auto alignedY = [&](double height) { return padding.top + (room.y - height) * leadingShare(verticalAlign); };

    const bool vertical = _direction == Direction::Vertical;
    double next = vertical ? alignedY(line.y) : alignedX(line.x);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Rect bounds = items[i]->bounds();
        next += gapBefore(i);
        placeCorner(*items[i], vertical ? Point{alignedX(bounds.width), next} : Point{next, alignedY(bounds.height)});
        next += vertical ? bounds.height : bounds.width;
    }
    return line + margins;
}

double LinearLayout::gapBefore(std::size_t index) const {
    return index == 0 ? 0 : index == 1 ? firstGap.value_or(gap) : gap;
}

Point LinearLayout::lineSize(std::span<const DisplayObjectPtr> items) const {
    Point line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Rect bounds = items[i]->bounds();
        if (_direction == Direction::Vertical)
            line = {std::max(line.x, bounds.width), line.y + gapBefore(i) + bounds.height};
        else
            line = {line.x + gapBefore(i) + bounds.width, std::max(line.y, bounds.height)};
    }
    return line;
}

} // namespace platform
