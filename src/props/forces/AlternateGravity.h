#pragma once

#include "platform/scene/Component.h"

/// Gives its body a gravity of its own, in place of the world's.
class AlternateGravity final : public Component {
public:
    Vector3 newGravity{}; ///< An acceleration, in units a second a second.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

/// A trigger that gives the swallowables that enter it an `AlternateGravity`, which they keep.
class TriggerChangeGravity final : public Component {
public:
    Vector3 gravity{}; ///< An acceleration, in units a second a second.

private:
    void OnTriggerEnter(Collider& other) override;
};
