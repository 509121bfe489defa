#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// Leaps at the hole: whenever it is near, or only at its touch.
class FrittleJumper final : public Component {
public:
    float jumpHeight = 0;             ///< Upward speed of a leap at the touch.
    float jumpForwardForce = 0;       ///< Its level speed, for each unit to the hole.
    float timeGroundedBeforeJump = 1; ///< Seconds on the ground between jumps.
    Ref<ParticleSystem> particles;    ///< Optional.
    CueName jumpSound{"Water Blast"};
    bool chaseHole = true;
    float chaseHoleMaxDist = 3; ///< Units: it jumps at the hole only when nearer.

    void Jump();

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Vector3 JumpVelocity() const;

    float _jumpTimer = 0; ///< Seconds that it has yet to spend on the ground.
};
