/*
 * Builds a path out of quadratic pieces and turns a travelled distance into a point on it.
 * Controls are stored first, then the joints are placed between them and the pieces measured, and
 * lookups walk the stored lengths until they find the piece that holds the distance. The total
 * length is cached on first use. Without controls the path is the straight line from start to end.
 */
#include "utils/SmoothCurve.h"

#include "platform/core/Line.h"
#include "platform/core/Number.h"

#include <stdexcept>

using namespace platform;

namespace utils {

void SmoothCurve::pushControl(std::optional<Point> control) {
    if (control)
        _segments.push_back({.control = *control});
}

// Controls at (0, 0) and (10, 4) get their joint at (5, 2). With fewer than two controls there is
// no joint to place, and only the cached length is dropped.
void SmoothCurve::update() {
    _length.reset();
    for (std::size_t index = 1; index < _segments.size(); ++index)
        _segments[index - 1].joint = (_segments[index - 1].control + _segments[index].control) * 0.5;
}

void SmoothCurve::preCalculate() {
    for (std::size_t index = 0; index < _segments.size(); ++index)
        _segments[index].length = bezier(index).length();
}

double SmoothCurve::length() const {
    if (!_length) {
        _length = _segments.empty() ? start.distanceTo(end) : 0;
        for (const Segment& segment : _segments)
            *_length += segment.length;
    }
    return *_length;
}

Point SmoothCurve::getPointByDistance(double distance) const {
    if (distance <= 0)
        return start;
    if (distance >= length())
        return end;
    if (_segments.empty())
        return start + Line{start, end}.direction() * distance;

    double passed = 0;
    // With lengths 10 and 20, distance 15 passes the first segment and asks the second for its
    // point at 5.
    for (std::size_t index = 0; index < _segments.size(); ++index) {
        if (passed + _segments[index].length > distance)
            return bezier(index).pointAtDistance(distance - passed);
        passed += _segments[index].length;
    }
    // A NaN distance gets here when there are controls, because each comparison with it is false.
    throw std::runtime_error("**ERROR** usage.SmoothCurve.getPointByDistance(" + numberText(distance) + ")");
}

std::optional<Point> SmoothCurve::nearestToPoint(Point point, double step) {
    preCalculate();
    std::optional<Point> nearest;
    // A step of zero or less would not advance, so it samples nothing. A length of 2.5 and a step
    // of 1 give samples at 0, 1 and 2; the end itself is not sampled. On a tie the earlier sample
    // stays.
    for (double distance = 0; step > 0 && distance < length(); distance += step) {
        const Point sample = getPointByDistance(distance);
        if (!nearest || sample.distanceTo(point) < nearest->distanceTo(point))
            nearest = sample;
    }
    return nearest;
}

// Neighbouring segments share a joint, which keeps the path unbroken. The index must be that of an
// existing segment.
Bezier SmoothCurve::bezier(std::size_t index) const {
    const bool last = index + 1 == _segments.size();
    return {index == 0 ? start : _segments[index - 1].joint, _segments[index].control,
            last ? end : _segments[index].joint};
}

} // namespace utils
