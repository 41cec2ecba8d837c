/*
 * Moves a body in time steps: addForce() gathers force and torque, and update() turns them into
 * velocity, then position and angle, and empties both sums. initBody() sets the inertia that
 * torque is divided by, so it must come first.
 */
#include "utils/RigidBody.h"

#include <cmath>
#include <utility>

using namespace platform;

namespace utils {
namespace {

Point rotated(Point vector, double angle) {
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace

void RigidBody::initBody(Point halfSize, double mass) {
    const Point size = halfSize * 2;
    _halfSize = halfSize;
    _mass = mass;
    // The inertia of a solid box from its full sides: half sizes 1 and 2 with mass 3 give (4 + 16)
    // * 3 / 12 = 5.
    _inertia = (size.x * size.x + size.y * size.y) * mass / 12;
}

void RigidBody::initPosition(Point position, double angle) {
    _position = _prevPosition = position;
    _angle = angle;
}

void RigidBody::addForce(Point force, Point applicationPoint) {
    _forces = _forces + force;
    // Only the part of the force across the arm turns the body: (0, 2) applied at (3, 0) adds 6.
    _torque += applicationPoint.x * force.y - applicationPoint.y * force.x;
}

void RigidBody::update(double timeStep) {
    // Velocity comes first, so the position already moves with this step's forces.
    _velocity = _velocity + _forces * (massInvert() * timeStep);
    _prevPosition = std::exchange(_position, _position + _velocity * timeStep);
    _prevForces = std::exchange(_forces, {});
    if (_torque != 0) {
        _angularVelocity += std::exchange(_torque, 0) / _inertia * timeStep;
        _angle += _angularVelocity * timeStep;
    }
}

bool RigidBody::inMove() const {
    return _position != Point() || _forces != Point() || _velocity != Point();
}

void RigidBody::clean() {
    _velocity = _position = _prevPosition = _forces = _prevForces = {};
}

Point RigidBody::localToGlobal(Point vector) const {
    return rotated(vector, _angle);
}

Point RigidBody::globalToLocal(Point vector) const {
    // The opposite angle undoes localToGlobal(). The body's position plays no part, so these
    // convert directions and offsets.
    return rotated(vector, -_angle);
}

} // namespace utils
