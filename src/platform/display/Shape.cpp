/*
 * Turns rectangles, round shapes, lines and curves into convex outlines, which are kept in drawing
 * order and filled one by one when painted. Circles are built as round rectangles and curves as
 * short lines, and every outline ends in addFigure(), which stores it with the current paint and
 * widens the bounds. Lines start at the pen and leave it at their end.
 */
#include "platform/display/Shape.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr int STEPS_PER_CORNER = 12;
constexpr int STEPS_PER_CURVE = 16;

/// Adds a quarter of an ellipse from one offset to the other; the ends are exact, and so are the bounds.
void addCorner(std::vector<Point>& outline, Point centre, Point from, Point to) {
    // Neighbouring corners share a point when no straight edge lies between them, and the last
    // corner may end where the first began. Skipping these repeats gives a circle of radius 8
    // around 10, 10 an outline of 48 points instead of 52.
    if (outline.empty() || outline.back() != centre + from)
        outline.push_back(centre + from);
    for (int step = 1; step < STEPS_PER_CORNER; ++step) {
        const double angle = std::numbers::pi / 2 * step / STEPS_PER_CORNER;
        outline.push_back(centre + from * std::cos(angle) + to * std::sin(angle));
    }
    if (outline.front() != centre + to)
        outline.push_back(centre + to);
}

} // namespace

// Paint, line width and pen position survive.
void Shape::clear() {
    _figures.clear();
    _bounds.reset();
}

void Shape::setPaint(Color color, double alpha) {
    _color = color;
    _paintAlpha = alpha;
}

void Shape::fillRect(const Rect& area) {
    addFigure({{area.x, area.y}, {area.right(), area.y}, {area.right(), area.bottom()}, {area.x, area.bottom()}});
}

void Shape::fillRoundRect(const Rect& area, double cornerRadius) {
    // Corners may not overlap: a radius of 30 in an area of 100 by 40 becomes 20.
    const double radius = std::min({cornerRadius, area.width / 2, area.height / 2});
    if (radius <= 0)
        return fillRect(area);
    std::vector<Point> outline;
    addCorner(outline, {area.x + radius, area.y + radius}, {-radius, 0}, {0, -radius});
    addCorner(outline, {area.right() - radius, area.y + radius}, {0, -radius}, {radius, 0});
    addCorner(outline, {area.right() - radius, area.bottom() - radius}, {radius, 0}, {0, radius});
    addCorner(outline, {area.x + radius, area.bottom() - radius}, {0, radius}, {-radius, 0});
    addFigure(std::move(outline));
}

void Shape::fillCircle(Point centre, double radius) {
    fillRoundRect({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius);
}

void Shape::lineTo(Point end) {
    const Point start = std::exchange(_pen, end);
    const Point along = end - start;
    // A line without length has no direction, and the division by its length below would fail.
    if (along == Point{})
        return;
    // The line turned by a right angle, half the line width long. From 0, 0 to 10, 0 with width 2
    // it is 0, -1, so the corners lie at y -1 and 1.
    const Point side = Point{along.y, -along.x} * (_lineWidth / 2 / along.length());
    addFigure({start + side, end + side, end - side, start - side});
}

void Shape::curveTo(Point control, Point end) {
    // Taken before the loop, because each lineTo() moves the pen.
    const Point start = _pen;
    for (int step = 1; step <= STEPS_PER_CURVE; ++step) {
        const double done = static_cast<double>(step) / STEPS_PER_CURVE;
        const double left = 1 - done;
        lineTo(start * (left * left) + control * (2 * left * done) + end * (done * done));
    }
}

void Shape::draw(Painter& painter) const {
    for (const Figure& figure : _figures)
        painter.fillConvex(figure.outline, figure.color, figure.alpha);
}

void Shape::addFigure(std::vector<Point> outline) {
    for (const Point point : outline) {
        const Rect spot{point.x, point.y, 0, 0};
        // The first point starts the bounds; starting from an empty rectangle would draw the
        // origin into them.
        _bounds = _bounds.value_or(spot).united(spot);
    }
    _figures.push_back({std::move(outline), _color, _paintAlpha});
}

} // namespace platform
