/*
 * Defines each family of curves once, in its In form, and derives the others from it. Out is that
 * curve turned half round, and InOut joins both at half size. ease() answers for the ends itself,
 * so the curves see only ratios strictly between 0 and 1.
 */
#include "platform/core/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

double cubic(double t) {
    return t * t * t;
}

double back(double t) {
    constexpr double TEN_PERCENT_OVERSHOOT = 1.70158;
    // Dips below zero before it rises: 0.5 gives about -0.088.
    return t * t * (t + TEN_PERCENT_OVERSHOOT * (t - 1));
}

double elastic(double t) {
    constexpr double PERIOD = 0.3;
    // Reaches exactly 1 at the end, but starts near -0.0005 rather than 0; ease() covers that.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / PERIOD);
}

/// Parabolic hops that double in length, the last of them cut off at its top.
double bounce(double t) {
    struct Hop {
        double centre;
        double halfLength;
    };
    constexpr std::array<Hop, 4> HOPS{{{0.125, 0.125}, {0.5, 0.25}, {1.25, 0.5}, {2.75, 1}}};
    // The hops end at 0.25, 0.75, 1.75 and 3.75, while time stops at 2.75, the top of the last.
    // For t = 0.5 the time is 1.375, in the third hop, and the height is 0.25 - 0.015625 =
    // 0.234375.
    const double time = t * HOPS.back().centre;
    for (const Hop& hop : HOPS)
        if (time <= hop.centre + hop.halfLength)
            return hop.halfLength * hop.halfLength - (time - hop.centre) * (time - hop.centre);
    return 1;
}

using Curve = double (*)(double);

double out(Curve in, double t) {
    return 1 - in(1 - t);
}

double inOut(Curve in, double t) {
    // For the cubic curve, 0.75 gives 0.5 + 0.875 / 2 = 0.9375.
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(in, 2 * t - 1) / 2;
}

} // namespace

double ease(Easing easing, double ratio) {
    if (ratio <= 0)
        return 0;
    if (ratio >= 1)
        return 1;
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::In:
        return cubic(ratio);
    case Easing::Out:
        return out(cubic, ratio);
    case Easing::InOut:
        return inOut(cubic, ratio);
    case Easing::InBack:
        return back(ratio);
    case Easing::OutBack:
        return out(back, ratio);
    case Easing::InOutBack:
        return inOut(back, ratio);
    case Easing::InBounce:
        return bounce(ratio);
    case Easing::OutBounce:
        return out(bounce, ratio);
    case Easing::InOutBounce:
        return inOut(bounce, ratio);
    case Easing::InElastic:
        return elastic(ratio);
    case Easing::OutElastic:
        return out(elastic, ratio);
    case Easing::InOutElastic:
        return inOut(elastic, ratio);
    }
    return ratio;
}

} // namespace platform
