/*
 * Measures a segment's angle, direction and parameters, testing for zero length before each
 * division so that no NaN arises.
 */
#include "platform/core/Line.h"

#include <cmath>

namespace platform {

double Line::angle() const {
    return std::atan2(end.y - start.y, end.x - start.x);
}

Point Line::direction() const {
    const double size = length();
    return size > 0 ? Point{(end.x - start.x) / size, (end.y - start.y) / size} : Point{1, 0};
}

double Line::parameterAtDistance(double distance) const {
    const double size = length();
    return size > 0 ? distance / size : 0;
}

double Line::closestParameter(Point point) const {
    const Point along = end - start;
    const Point offset = point - start;
    const double squaredLength = along.x * along.x + along.y * along.y;
    // Dividing by the squared length needs no root: from (0, 0) to (10, 0), the point (5, 3) gives
    // 50 / 100 = 0.5.
    return squaredLength > 0 ? (offset.x * along.x + offset.y * along.y) / squaredLength : 0;
}

} // namespace platform
