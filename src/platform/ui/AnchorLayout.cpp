/*
 * Turns anchors into positions and sizes inside a box. AnchorLayout::arrange() settles the box and
 * hands the items to one AnchorPass. The pass works out a Span for each axis with the same code,
 * then writes size and corner back to the object. An anchor to a sibling makes the pass place that
 * sibling first, so the order of the items does not matter; the set of placed objects, shared by
 * the whole run, ends the recursion.
 */
#include "platform/ui/AnchorLayout.h"

#include "platform/ui/LayoutItem.h"

#include <set>

namespace platform {
namespace {

/// An interval along one axis.
struct Span {
    double start;
    double length;

    double end() const { return start + length; }
    double middle() const { return start + length / 2; }
};

// Pointers to members, so that resolve() is written once and serves both directions.
struct Axis {
    std::optional<Anchor> AnchorData::*start;
    std::optional<Anchor> AnchorData::*end;
    std::optional<Anchor> AnchorData::*middle;
    double Rect::*position;
    double Rect::*length;
};

constexpr Axis HORIZONTAL{&AnchorData::left, &AnchorData::right, &AnchorData::horizontalCenter, &Rect::x, &Rect::width};
constexpr Axis VERTICAL{&AnchorData::top, &AnchorData::bottom, &AnchorData::verticalCenter, &Rect::y, &Rect::height};

/// One run over a group. A sibling is placed before whatever is measured from it, and nothing is placed twice,
/// so items that refer to each other do no harm.
class AnchorPass {
public:
    explicit AnchorPass(Point size) : _box{0, 0, size.x, size.y} {}

    void place(DisplayObject& object) {
        const auto* item = dynamic_cast<const LayoutItem*>(&object);
        // The object is recorded before its anchors are resolved. If a sibling leads back to it,
        // the nested call returns here and its bounds are read as they stand.
        if (!item || !item->layoutData || !item->includeInLayout || !_placed.insert(&object).second)
            return;
        const AnchorData& anchors = *item->layoutData;
        const Span across = resolve(anchors, HORIZONTAL, object.bounds());
        const Span down = resolve(anchors, VERTICAL, object.bounds());
        // Only two opposite anchors stretch an item; otherwise it keeps its own size.
        if (anchors.left && anchors.right)
            object.setWidth(across.length);
        if (anchors.top && anchors.bottom)
            object.setHeight(down.length);
        placeCorner(object, {across.start, down.start});
    }

private:
    static Span along(const Axis& axis, const Rect& rect) { return {rect.*axis.position, rect.*axis.length}; }

    std::optional<Span> siblingSpan(const Anchor& anchor, const Axis& axis) {
        // An anchor whose sibling is unset or gone gives nothing, and resolve() then measures from
        // the box instead.
        const auto sibling = anchor.sibling.lock();
        if (!sibling)
            return std::nullopt;
        place(*sibling);
        return along(axis, sibling->bounds());
    }

    // In a box 300 wide, left 10 and right 20 give start 10, edge 280 and length 270. With right
    // 20 alone, an item 50 wide starts at 280 - 50 = 230.
    Span resolve(const AnchorData& anchors, const Axis& axis, const Rect& bounds) {
        const Span parent = along(axis, _box);
        Span span = along(axis, bounds);
        const auto& start = anchors.*axis.start;
        if (start) {
            const auto sibling = siblingSpan(*start, axis);
            span.start = (sibling ? sibling->end() : parent.start) + start->distance;
        }
        if (const auto& end = anchors.*axis.end) {
            const auto sibling = siblingSpan(*end, axis);
            const double edge = (sibling ? sibling->start : parent.end()) - end->distance;
            // Anchors that cross give length zero, not a negative one.
            if (start)
                span.length = std::max(0.0, edge - span.start);
            else
                span.start = edge - span.length;
        } else if (const auto& middle = anchors.*axis.middle; middle && !start) {
            // The middle counts only when neither edge is anchored. An item 50 wide, centred at
            // distance 0 in a box of 300, starts at 150 - 25 = 125.
            span.start = siblingSpan(*middle, axis).value_or(parent).middle() + middle->distance - span.length / 2;
        }
        return span;
    }

    Rect _box;
    std::set<const DisplayObject*> _placed;
};

} // namespace

Point AnchorLayout::arrange(std::span<const DisplayObjectPtr> items, const FixedSize& size) const {
    // The reach is measured before the pass moves anything.
    const Point box = size.orElse(reachOf(items));
    AnchorPass pass(box);
    for (const auto& item : items)
        pass.place(*item);
    return box;
}

} // namespace platform
