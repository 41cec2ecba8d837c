#pragma once

#include "platform/core/Geometry.h"

namespace platform {

/// A straight segment. A parameter of 0 is its start and 1 its end; other values lie on the unbounded line.
/// A segment of no length points along +x, and every parameter on it is 0.
struct Line {
    Point start;
    Point end;

    double length() const { return start.distanceTo(end); }
    double angle() const;
    /// The vector of length 1 from the start towards the end.
    Point direction() const;

    Point pointAt(double parameter) const { return start + (end - start) * parameter; }
    double parameterAtDistance(double distance) const;
    /// Where the point's orthogonal projection falls; not clamped to the segment.
    double closestParameter(Point point) const;
};

} // namespace platform
