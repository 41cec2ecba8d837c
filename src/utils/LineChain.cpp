/*
 * Keeps a path as joined segments and turns a distance along it into a point. The stored length
 * must match the segments, as it decides whether a distance lies beyond the end.
 */
#include "utils/LineChain.h"

#include "platform/core/Number.h"

#include <stdexcept>
#include <utility>

using namespace platform;

namespace utils {

LineChain::LineChain(Point start, Point end) : _chain{Line{start, end}}, _length(start.distanceTo(end)) {}

void LineChain::pushControl(Point point) {
    // Splits the last segment: A to B with a new point P becomes A to P and P to B.
    const Point last = std::exchange(_chain.back().end, point);
    _chain.push_back({point, last});
    _length = 0;
    for (const Line& line : _chain)
        _length += line.length();
}

Point LineChain::getPointByDistance(double distance, bool clamp) const {
    if (distance <= 0)
        return clamp ? start() : start() + _chain.front().direction() * distance;
    if (distance >= _length)
        return clamp ? end() : end() + _chain.back().direction() * (distance - _length);

    double passed = 0;
    for (const Line& line : _chain) {
        // With segments of 3 and 4, distance 5 passes the first and lands 2 into the second.
        if (passed + line.length() >= distance)
            return line.pointAt(line.parameterAtDistance(distance - passed));
        passed += line.length();
    }
    throw std::runtime_error("**ERROR** usage.LineChain.getPointByDistance(" + numberText(distance) + ")");
}

} // namespace utils
