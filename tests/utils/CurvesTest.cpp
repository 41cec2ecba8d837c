/*
 * Checks the geometry of curves, lines and chains and the motion of a rigid body against values
 * that can be worked out by hand or by sampling. Several cases pin down what happens at the
 * borders: curves without length, distances past either end, and calls made before update().
 */
#include "utils/LineChain.h"
#include "utils/RigidBody.h"
#include "utils/SmoothCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using namespace utils;

namespace {

// Adds up 20000 short chords from parameter 0 to `to`. It is slow but does not depend on the
// length code under test, so it can serve as the measure for it.
double sampledLength(const Bezier& curve, double to) {
    constexpr int SAMPLES = 20000;
    double length = 0;
    for (int sample = 0; sample < SAMPLES; ++sample)
        length += curve.pointAt(to * sample / SAMPLES).distanceTo(curve.pointAt(to * (sample + 1) / SAMPLES));
    return length;
}

TEST(Bezier, MeasuresBentStraightFoldedAndEmptyCurves) {
    // Beside the bent curve stand the awkward ones: controls on the straight line or on the start,
    // a curve that runs out to 10 and back, a single point, and a control just off the middle.
    const Bezier curves[] = {
        {{0, 0}, {-200, 300}, {400, -50}}, {{0, 0}, {5, 5}, {10, 10}}, {{0, 0}, {0, 0}, {10, 0}},
        {{0, 0}, {10, 0}, {0, 0}},         {{3, 3}, {3, 3}, {3, 3}},   {{0, 0}, {50.0001, 0}, {100, 0}},
    };
    for (const Bezier& curve : curves) {
        EXPECT_NEAR(curve.length(), sampledLength(curve, 1), 1e-5);
        // A round trip: the parameter found for a third of the length must cut off a third when
        // the curve is sampled up to it.
        EXPECT_NEAR(sampledLength(curve, curve.parameterAtDistance(curve.length() / 3)), curve.length() / 3, 1e-5);
    }
}

TEST(Line, ProjectsOntoTheUnboundedLine) {
    // The line points up by one unit, and (40, 7) lies 7 units the other way, hence -7. A line
    // without direction answers 0 instead of dividing by zero.
    EXPECT_EQ((Line{{0, 0}, {0, -1}}.closestParameter({40, 7})), -7);
    EXPECT_EQ((Line{{2, 2}, {2, 2}}.closestParameter({40, 7})), 0);
}

TEST(SmoothCurve, RunsThroughItsJointsAtAnEvenPace) {
    SmoothCurve curve({0, 0}, {300, 0});
    curve.pushControl(Point{100, 100});
    curve.pushControl(Point{200, -100});
    curve.update();
    curve.preCalculate();

    // The controls mirror each other around (150, 0), so half the length must end there.
    EXPECT_NEAR(curve.getPointByDistance(curve.length() / 2).distanceTo({150, 0}), 0, 1e-5);
    for (int distance = 1; distance < curve.length(); ++distance)
        EXPECT_NEAR(curve.getPointByDistance(distance).distanceTo(curve.getPointByDistance(distance - 1)), 1, 1e-3);
    // Distances outside the curve are held at its ends, but NaN is refused.
    EXPECT_EQ(curve.getPointByDistance(-1), curve.start);
    EXPECT_EQ(curve.getPointByDistance(1e6), curve.end);
    EXPECT_THROW(curve.getPointByDistance(NAN), std::runtime_error);
}

TEST(SmoothCurve, WithoutAnUpdateItsJointsStayAtTheOriginAndAnEarlyLengthStaysCached) {
    SmoothCurve curve({100, 0}, {300, 0});
    for (const auto control : {std::optional<Point>{{100, 100}}, std::optional<Point>{},
                               std::optional<Point>{{200, 100}}, std::optional<Point>{{300, 100}}})
        curve.pushControl(control);
    curve.preCalculate();
    // Without update() the first joint is still (0, 0), so the first segment runs from the start
    // to the origin.
    const double firstSegment = Bezier{{100, 0}, {100, 100}, {0, 0}}.length();
    EXPECT_NEAR(curve.getPointByDistance(firstSegment).distanceTo({0, 0}), 0, 1e-6);

    SmoothCurve early({0, 0}, {300, 0});
    early.pushControl(Point{150, 100});
    // Asking for the length this early stores a 0 that preCalculate() does not renew. Distance 10
    // then lies past the end, until update() lets the length be measured again.
    EXPECT_EQ(early.length(), 0);
    early.preCalculate();
    EXPECT_EQ(early.getPointByDistance(10), early.end);
    early.update();
    EXPECT_GT(early.length(), 300);
    EXPECT_NE(early.getPointByDistance(10), early.end);
}

TEST(SmoothCurve, TheNearestPointIsASampleShortOfTheEnd) {
    // The end at 2.5 would be nearer to (9, 1), yet the answer is 2. A curve without points has no
    // nearest one.
    EXPECT_EQ(SmoothCurve({0, 0}, {2.5, 0}).nearestToPoint({9, 1}), (Point{2, 0}));
    EXPECT_FALSE(SmoothCurve().nearestToPoint({9, 1}));
}

TEST(LineChain, TurnsAtViaPointsAndRunsOnPastItsEnds) {
    LineChain chain({0, 0}, {10, 10});
    chain.pushControl({10, 0});
    // The repeated point adds a segment without length, which must upset neither the total of 10 +
    // 10 nor the direction at the corner.
    chain.pushControl({10, 0});

    EXPECT_EQ(chain.length(), 20);
    EXPECT_EQ(chain.getPointByDistance(10), (Point{10, 0}));
    EXPECT_EQ(chain.getPointByDistance(15), (Point{10, 5}));
    // Before the start the first segment is prolonged and after the end the last one, unless the
    // second argument holds the point at the end.
    EXPECT_EQ(chain.getPointByDistance(-5), (Point{-5, 0}));
    EXPECT_EQ(chain.getPointByDistance(25), (Point{10, 15}));
    EXPECT_EQ(chain.getPointByDistance(25, true), (Point{10, 10}));
    EXPECT_EQ(LineChain().getPointByDistance(2), (Point{2, 0}));
}

TEST(RigidBody, MovesByItsNewVelocityAndTurnsOnlyUnderTorque) {
    RigidBody body;
    body.initBody({2, 2}, 1.5);
    EXPECT_FALSE(body.inMove());

    // The force of 3 on a mass of 1.5 gives a velocity of 2, which already moves the body in the
    // same step. Acting at (4, 0), the force also turns it.
    body.addForce({0, 3}, {4, 0});
    body.update(1);
    EXPECT_EQ(body.position(), (Point{0, 2}));
    EXPECT_EQ(body.prevForces(), (Point{0, 3}));
    EXPECT_EQ(body.angle(), 3);

    // No force is added this time: the body drifts on by 2, but its angle stays at 3.
    body.update(1);
    EXPECT_EQ(body.position(), (Point{0, 4}));
    EXPECT_EQ(body.angle(), 3);
}

} // namespace
