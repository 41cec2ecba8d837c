#pragma once

#include "platform/core/Geometry.h"

namespace utils {

/// A point body that gathers forces and is stepped by semi-implicit Euler integration.
class RigidBody {
public:
    /// Gives the body the mass and the moment of inertia of a box.
    void initBody(platform::Point halfSize, double mass);
    void initPosition(platform::Point position, double angle);

    /// The application point is an offset from the centre; anywhere but there, the force also turns the body.
    void addForce(platform::Point force, platform::Point applicationPoint = {});
    /// Applies the gathered forces and forgets them. The angle moves only in a step that has torque.
    void update(double timeStep);
    /// Whether the body is away from the origin, moving or being pushed.
    bool inMove() const;
    /// Brings the body to rest at the origin.
    void clean();

    platform::Point localToGlobal(platform::Point vector) const;
    platform::Point globalToLocal(platform::Point vector) const;

    platform::Point& velocity() { return _velocity; }
    platform::Point& position() { return _position; }
    platform::Point velocity() const { return _velocity; }
    platform::Point position() const { return _position; }
    platform::Point prevPosition() const { return _prevPosition; }
    platform::Point forces() const { return _forces; }
    platform::Point prevForces() const { return _prevForces; }
    platform::Point halfSize() const { return _halfSize; }
    double mass() const { return _mass; }
    double massInvert() const { return 1 / _mass; }
    double inertia() const { return _inertia; }
    double torque() const { return _torque; }

    double angle() const { return _angle; }
    void setAngle(double radians) { _angle = radians; }
    double angularVelocity() const { return _angularVelocity; }
    void setAngularVelocity(double velocity) { _angularVelocity = velocity; }

private:
    double _mass = 1;
    double _inertia = 1;
    double _angle = 0;
    double _angularVelocity = 0;
    double _torque = 0;
    platform::Point _halfSize;
    platform::Point _velocity;
    platform::Point _position;
    platform::Point _prevPosition;
    platform::Point _forces;
    platform::Point _prevForces;
};

} // namespace utils
