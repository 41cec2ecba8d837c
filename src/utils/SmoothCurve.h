#pragma once

#include "platform/core/Bezier.h"

#include <vector>

namespace utils {

/// A smooth path of chained Bézier segments, one for each control point, travelled by distance.
/// Push the controls, call update() if there are two or more, then preCalculate(); only then ask for the length or
/// for points. A length read earlier stays cached until the next update().
class SmoothCurve {
public:
    platform::Point start;
    platform::Point end;

    explicit SmoothCurve(platform::Point start = {}, platform::Point end = {}) : start(start), end(end) {}

    void pushControl(std::optional<platform::Point> control);
    /// Places every joint midway between the controls on its two sides.
    void update();
    /// Measures the segments.
    void preCalculate();

    double length() const;
    /// Clamped to the ends.
    platform::Point getPointByDistance(double distance) const;
    /// The nearest of the points that lie a step apart along the curve; nothing when the curve has no length.
    std::optional<platform::Point> nearestToPoint(platform::Point point, double step = 1);

    /// Traces the path on anything that has moveTo(point), lineTo(point) and curveTo(control, point).
    template <class Surface>
    void draw(Surface& surface) {
        update();
        surface.moveTo(start);
        if (_segments.empty())
            surface.lineTo(end);
        for (std::size_t index = 0; index < _segments.size(); ++index)
            surface.curveTo(bezier(index).control, bezier(index).end);
    }

private:
    struct Segment {
        platform::Point control;
        /// Where this segment ends and the next one starts; the last segment ends at `end` instead.
        platform::Point joint;
        double length = 0;
    };

    platform::Bezier bezier(std::size_t index) const;

    std::vector<Segment> _segments;
    mutable std::optional<double> _length;
};

} // namespace utils
