#include "platform/core/Bezier.h"

#include <cmath>

namespace platform {
namespace {

/// Below this ratio of acceleration to speed the closed form loses its digits, and the speed is as good as steady.
constexpr double STEADY_RATIO = 1e-5;
constexpr int MAX_BISECTIONS = 60;

/// The antiderivative of hypot(along, across) over along.
double hypotIntegral(double along, double across) {
    const double squared = across * across;
    return (along * std::hypot(along, across) + (squared > 0 ? squared * std::asinh(along / across) : 0)) / 2;
}

} // namespace

Point Bezier::pointAt(double parameter) const {
    const double rest = 1 - parameter;
    return start * (rest * rest) + control * (2 * parameter * rest) + end * (parameter * parameter);
}

double Bezier::lengthTo(double parameter) const {
    const Point velocity = (control - start) * 2;
    const Point acceleration = (start - control * 2 + end) * 2;
    const double rate = acceleration.length();
    if (rate <= velocity.length() * STEADY_RATIO)
        return (velocity + acceleration * (parameter / 2)).length() * parameter;

    // The part of the velocity along the acceleration grows evenly; the part across it never changes.
    const double along = (velocity.x * acceleration.x + velocity.y * acceleration.y) / rate;
    const double across = std::abs(velocity.x * acceleration.y - velocity.y * acceleration.x) / rate;
    return (hypotIntegral(along + rate * parameter, across) - hypotIntegral(along, across)) / rate;
}

double Bezier::parameterAtDistance(double distance) const {
    if (distance <= 0)
        return 0;
    if (distance >= length())
        return 1;

    double low = 0;
    double high = 1;
    for (int round = 0; round < MAX_BISECTIONS; ++round) {
        const double middle = (low + high) / 2;
        const double excess = lengthTo(middle) - distance;
        if (std::abs(excess) < PRECISION)
            return middle;
        (excess < 0 ? low : high) = middle;
    }
    return low;
}

} // namespace platform
