/*
 * Lays items out in a grid of equal tiles and reports the size the grid needs. The largest item
 * sets the tile, the fixed length along the fill direction sets how many tiles go in a line, and
 * one offset function then serves both rows and columns. The items are moved but never resized.
 */
#include "platform/ui/TiledLayout.h"

#include <algorithm>

namespace platform {
namespace {

Point largestSize(std::span<const DisplayObjectPtr> items) {
    Point largest;
    for (const auto& item : items)
        largest = {std::max(largest.x, item->width()), std::max(largest.y, item->height())};
    return largest;
}

/// At least one; all of them where the length is not fixed.
int tilesPerLine(std::optional<double> length, double margin, double tile, double gap, int count) {
    if (!length || tile + gap <= 0)
        return count;
    // The gap is added once because the last tile in a line has none after it. With length 100,
    // margin 10, tile 20 and gap 5, (100 - 10 + 5) / 25 = 3.8 gives 3 tiles. The clamp needs a
    // count of at least 1, which the early return for an empty group ensures.
    return static_cast<int>(std::clamp<double>((*length - margin + gap) / (tile + gap), 1, count));
}

} // namespace

Point TiledLayout::arrange(std::span<const DisplayObjectPtr> items, const FixedSize& size) const {
    const Point margins{padding.left + padding.right, padding.top + padding.bottom};
    const int count = static_cast<int>(items.size());
    if (count == 0)
        return margins;

    const bool byRows = _fill == Fill::Rows;
    const Point tile = largestSize(items);
    const Point pitch = tile + Point{horizontalGap, verticalGap};
    const int perLine = byRows ? tilesPerLine(size.width, margins.x, tile.x, horizontalGap, count)
                               : tilesPerLine(size.height, margins.y, tile.y, verticalGap, count);
    const auto offset = [&](int inLine, int line) {
        return byRows ? Point{inLine * pitch.x, line * pitch.y} : Point{line * pitch.x, inLine * pitch.y};
    };

    // The last tile of a full line and the last line mark the far corner. Seven items at 3 a line
    // end in line (7 - 1) / 3 = 2, the third.
    const Point needed = offset(perLine - 1, (count - 1) / perLine) + tile + margins;
    const Point spare = size.orElse(needed) - needed;
    const Point origin{padding.left + spare.x * leadingShare(horizontalAlign),
                       padding.top + spare.y * leadingShare(verticalAlign)};
    for (int i = 0; i < count; ++i) {
        DisplayObject& item = *items[i];
        placeCorner(item,
                    origin + offset(i % perLine, i / perLine) + (tile - Point{item.width(), item.height()}) * 0.5);
    }
    return needed;
}

} // namespace platform
