#pragma once

#include "platform/scene/Component.h"

/// A free-rolling sprung wheel that carries the nearest `Rigidbody` at or above it. It feels for the ground along its
/// object's down axis, on the layers that its own layer meets, and rolls along its forward axis. It is no `Collider`:
/// nothing can hit it.
class WheelCollider final : public Component {
public:
    float radius = 0.5f;             ///< In the object's own units, before its scale.
    Vector3 center{};                ///< The hub when the spring is fully pressed, in the object's own space.
    float suspensionDistance = 0.2f; ///< How far below that the hub can hang.
    float spring = 100;              ///< Force per unit pressed, for each unit of the body's mass.
    float damper = 10;               ///< Likewise per unit of speed.
    float grip = 1;                  ///< Sideways friction.
    float steerAngle = 0;            ///< Degrees to the right.

    bool IsGrounded() const { return _grounded; }
    /// Revolutions per minute; positive when rolling forward.
    float Rpm() const { return _rpm; }

    /// Pushes the body for one step. The engine calls this.
    void Support();

private:
    bool _grounded = false;
    float _rpm = 0;
};
