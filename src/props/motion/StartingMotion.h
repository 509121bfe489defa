#pragma once

#include "platform/scene/Component.h"

/// Gives its body a push in the first physics step.
class StartWithForce final : public Component {
public:
    Vector3 forceDir{};
    float forceMult = 0; ///< At 1, a body of mass 1 sets off at 2 units a second.

private:
    void OnCreate() override;
};

/// Turns its object at random, or gives its body a random twist in the first physics step.
class StartRandomTorque final : public Component {
public:
    bool rotation = false;
    bool torque = false;
    float torqueVal = 0.01f;   ///< About each of its axes, either way.
    bool useTorqueMin = false; ///< The size is then drawn from `torqueValMin`, not from 0.
    float torqueValMin = 0.1f; ///< The least torque about each axis, with `useTorqueMin`.

private:
    void OnCreate() override;
    float DrawTorque() const;
};

/// Turns its object as it is created. A joint listed before this keeps the authored pose as its rest pose.
class SetJointStartRotation final : public Component {
public:
    Vector3 startRotation{}; ///< Euler angles, in the world.

private:
    void OnCreate() override;
};
