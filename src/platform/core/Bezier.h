#pragma once

#include "platform/core/Geometry.h"

namespace platform {

/// A quadratic Bézier segment, running from parameter 0 at its start to 1 at its end.
struct Bezier {
    static constexpr double PRECISION = 1e-6;

    Point start;
    Point control;
    Point end;

    Point pointAt(double parameter) const;
    /// The arc length from the start to the parameter.
    double lengthTo(double parameter) const;
    double length() const { return lengthTo(1); }

    /// 0 at or before the start and 1 at or beyond the end.
    double parameterAtDistance(double distance) const;
    Point pointAtDistance(double distance) const { return pointAt(parameterAtDistance(distance)); }
};

} // namespace platform
