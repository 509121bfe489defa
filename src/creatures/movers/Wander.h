#pragma once

#include "platform/scene/Component.h"

/// Slides a creature one way and then another, with small hops. A simpler mover than `AIBehavior`.
class Wander final : public Component {
public:
    bool wander = true;
    bool waitToWander = true; ///< It has yet to pick its first direction.
    float mod = 1;            ///< Divides its speed and its hops.

    void StartRepeating();
    void NewDirection();
    void CheckForJump();
    void Jump();
    bool IsGrounded() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector3 _wanderPoint{}; ///< From the creature.
};
