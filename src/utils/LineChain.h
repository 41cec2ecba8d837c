#pragma once

#include "platform/core/Line.h"

#include <vector>

namespace utils {

/// A polyline from a start through via points to an end, travelled by distance.
class LineChain {
public:
    explicit LineChain(platform::Point start = {}, platform::Point end = {});

    platform::Point start() const { return _chain.front().start; }
    platform::Point end() const { return _chain.back().end; }
    double length() const { return _length; }

    /// Adds a via point just before the end.
    void pushControl(platform::Point point);
    /// Unless clamped, runs on past either end in the direction of the segment there, as an overshooting tween needs.
    platform::Point getPointByDistance(double distance, bool clamp = false) const;

private:
    std::vector<platform::Line> _chain;
    double _length;
};

} // namespace utils
