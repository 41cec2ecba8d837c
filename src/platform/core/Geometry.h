#pragma once

#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    double length() const;
    double distanceTo(Point other) const { return (other - *this).length(); }

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }

    /// The left and top edges are inside, the right and bottom edges are not.
    bool contains(Point point) const;
    Rect united(const Rect& other) const;
    /// Empty when the two do not overlap.
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    /// The transform that applies this one first and the outer one after it.
    Matrix then(const Matrix& outer) const;
    /// Nothing when the transform flattens the plane, as a scale of 0 does.
    std::optional<Matrix> inverted() const;

    bool operator==(const Matrix&) const = default;
};

} // namespace platform
