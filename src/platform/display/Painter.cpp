/*
 * Turns shapes and textures into coloured quads in the draw list's space. A single context holds
 * the transform, alpha, blend, view and batch state; drawChild() and replay() change it for a
 * while and then put the old one back. Rectangles and textures meet in addRect(), which drops what
 * can't be seen, while convex shapes and replayed quads go straight to the list. Colours pass
 * through vertexColor() on each of these ways, so the context's alpha and adding apply to them
 * all.
 */
#include "platform/display/Painter.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using Vertex = DrawList::Vertex;
using VertexColor = decltype(Vertex::color);

/// A smoothed edge fades out over this distance, in the list's own space.
constexpr double EDGE_WIDTH = 1;

std::uint8_t toByte(double component) {
    return component > 0 ? static_cast<std::uint8_t>(std::lround(std::min(component, 1.0) * 255)) : 0;
}

Vertex vertexAt(Point position, VertexColor color, double u = 0, double v = 0) {
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(u),
            static_cast<float>(v), color};
}

Point outwardNormal(Point from, Point to, Point inside) {
    const Point along = to - from;
    if (along == Point{})
        return {};
    // The perpendicular may point either way, so the inside point settles the sign. From (0, 0) to
    // (10, 0) with the inside at (5, 5) the result is (0, -1).
    const Point normal = Point{along.y, -along.x} * (1 / along.length());
    const Point away = from - inside;
    return normal.x * away.x + normal.y * away.y < 0 ? normal * -1 : normal;
}

/// The step from a corner that moves both of its sides outwards by 1.
Point mitre(Point firstNormal, Point secondNormal) {
    // Square corners have an agreement of 1, so normals (0, -1) and (-1, 0) give the step (-1,
    // -1). Sharper corners would step ever further, and opposite normals would divide by 0; this
    // floor keeps the step from unit normals within a length of 2.
    constexpr double SHARPEST = 0.5;
    const double agreement = 1 + firstNormal.x * secondNormal.x + firstNormal.y * secondNormal.y;
    return (firstNormal + secondNormal) * (1 / std::max(agreement, SHARPEST));
}

} // namespace

Painter::Painter(DrawList& list, const Matrix& transform, std::optional<Rect> view)
    : _list(list), _context{.transform = transform, .view = view} {}

void Painter::drawChild(const DisplayObject& child) {
    if (!child.visible() || child.alpha() == 0 || child.scaleX() == 0 || child.scaleY() == 0)
        return;
    // Whatever the child's draw() does to the context, such as a clip, must not reach its
    // siblings.
    const Context outer = _context;
    _context.transform = child.transform().then(outer.transform);
    _context.alpha *= child.alpha();
    // An explicit mode sets both flags, so a child can also leave the adding or erasing of its
    // parent.
    if (child.blendMode() != BlendMode::Inherit) {
        _context.adds = child.blendMode() == BlendMode::Add;
        _context.state.erases = child.blendMode() == BlendMode::Erase;
    }
    if (child.filter())
        applyFilter(child.filter()->matrix());
    child.draw(*this);
    _context = outer;
}

void Painter::clipTo(const Rect& area) {
    const Rect bounds = _context.transform.apply(area);
    // The view only ever narrows, so a nested clip can't show more than the one around it. A view
    // from 0 to 100 and a clip from 50 to 150 leave 50 to 100.
    _context.view = _context.view ? _context.view->intersected(bounds) : bounds;
    _context.state.clip = _context.view;
}

void Painter::fillRect(const Rect& area, Color color, double alpha) {
    addRect(area, _context.transform, Rgba::fromRgb(color, alpha).premultiplied(), nullptr, {});
}

void Painter::fillConvex(std::span<const Point> outline, Color color, double alpha) {
    const std::size_t count = outline.size();
    std::vector<Point> corners;
    Point centre;
    for (const Point point : outline) {
        // Corners are transformed before the rim is built, which keeps the smoothed edge equally
        // wide at any scale.
        corners.push_back(_context.transform.apply(point));
        centre = centre + corners.back() * (1.0 / static_cast<double>(count));
    }

    const VertexColor solid = vertexColor(Rgba::fromRgb(color, alpha).premultiplied());
    const auto rimAt = [&](std::size_t index) {
        // Half the edge lies on each side of the outline. A square's corner at (0, 0) gets its
        // solid point at (0.5, 0.5) and its clear one at (-0.5, -0.5). Adding count before
        // subtracting 1 keeps the unsigned index from wrapping below 0.
        const Point corner = corners[index % count];
        const Point step = mitre(outwardNormal(corners[(index + count - 1) % count], corner, centre),
                                 outwardNormal(corner, corners[(index + 1) % count], centre)) *
                           (EDGE_WIDTH / 2);
        return std::pair(vertexAt(corner - step, solid), vertexAt(corner + step, {}));
    };
    for (std::size_t index = 0; index < count; ++index) {
        const auto [inner, outer] = rimAt(index);
        const auto [nextInner, nextOuter] = rimAt(index + 1);
        _list.add({vertexAt(centre, solid), inner, nextInner, nextInner}, nullptr, _context.state);
        _list.add({inner, outer, nextOuter, nextInner}, nullptr, _context.state);
    }
}

void Painter::drawTexture(const Texture& texture, const Rect& area, Color tint, double alpha) {
    addTexture(texture, area, _context.transform, Rgba::fromRgb(tint, alpha).premultiplied());
}

void Painter::drawPlaced(const Texture& texture, const Rect& area, const Matrix& placement, const Rgba& tint) {
    addTexture(texture, area, placement.then(_context.transform), tint);
}

void Painter::replay(const DrawList& recording) {
    // The recording must not be the list being painted into, because adding quads can move the
    // vectors read here. Each batch starts again from this context, so its clip and filter don't
    // carry over to the next.
    const Context outer = _context;
    for (const DrawList::Batch& batch : recording.batches()) {
        if (batch.state.clip)
            clipTo(*batch.state.clip);
        if (batch.state.filter)
            applyFilter(*batch.state.filter);
        _context.state.erases |= batch.state.erases;
        for (const auto& corners : std::span(recording.quads()).subspan(batch.firstQuad, batch.quadCount))
            replayQuad(corners, batch);
        _context = outer;
    }
}

void Painter::applyFilter(const ColorMatrix& filter) {
    // The inner filter works on the colours first, and the surrounding one on its result.
    _context.state.filter = _context.state.filter ? filter.then(*_context.state.filter) : filter;
}

void Painter::replayQuad(DrawList::Corners corners, const DrawList::Batch& batch) {
    // Slots count within the recorded batch, so slot 2 means sheets[1]. The rebuilt vertices lose
    // theirs, and add() assigns the slot that fits the new batch.
    const auto slot = static_cast<std::size_t>(corners.front().sheet);
    for (Vertex& vertex : corners) {
        const auto [red, green, blue, alpha] = vertex.color;
        vertex = vertexAt(_context.transform.apply(Point{vertex.x, vertex.y}),
                          vertexColor({red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0}), vertex.u, vertex.v);
    }
    _list.add(corners, slot > 0 ? batch.sheets[slot - 1] : nullptr, _context.state);
}

void Painter::addTexture(const Texture& texture, const Rect& area, const Matrix& transform, const Rgba& tint) {
    const Rect& content = texture.content();
    if (content.empty())
        return;
    // For a texture 100 wide whose content starts at 10 and is 80 wide, an area of 200 gives a
    // scale of 2: the quad starts 20 in and is 160 wide.
    const double across = area.width / texture.width();
    const double down = area.height / texture.height();
    const Rect covered{area.x + content.x * across, area.y + content.y * down, content.width * across,
                       content.height * down};
    addRect(covered, transform, tint, texture.sheet(), texture.sheetArea());
}

void Painter::addRect(const Rect& area, const Matrix& transform, const Rgba& color, const TextureSheetPtr& sheet,
                      const Rect& sheetArea) {
    if (!inView(transform.apply(area)))
        return;
    const VertexColor bytes = vertexColor(color);
    // All four bytes must be 0 to skip the quad. One with colour but no alpha still adds light.
    if (bytes == VertexColor{})
        return;
    _list.add(
        {vertexAt(transform.apply(Point{area.x, area.y}), bytes, sheetArea.x, sheetArea.y),
         vertexAt(transform.apply(Point{area.right(), area.y}), bytes, sheetArea.right(), sheetArea.y),
         vertexAt(transform.apply(Point{area.right(), area.bottom()}), bytes, sheetArea.right(), sheetArea.bottom()),
         vertexAt(transform.apply(Point{area.x, area.bottom()}), bytes, sheetArea.x, sheetArea.bottom())},
        sheet, _context.state);
}

bool Painter::inView(const Rect& bounds) const {
    const Rect shown = _context.view ? bounds.intersected(*_context.view) : bounds;
    return shown.width > 0 && shown.height > 0;
}

VertexColor Painter::vertexColor(const Rgba& premultiplied) const {
    const double alpha = _context.alpha;
    // Premultiplied colours fade by scaling all four components. Opaque red at an alpha of 0.5
    // becomes 128, 0, 0, 128, or 128, 0, 0, 0 when adding.
    return {toByte(premultiplied.red * alpha), toByte(premultiplied.green * alpha), toByte(premultiplied.blue * alpha),
            toByte(_context.adds ? 0 : premultiplied.alpha * alpha)};
}

} // namespace platform
