#pragma once

#include "platform/scene/Component.h"

class Scooter;

/// A scooter that crosses the road along x again and again, until the hole flips it over and it spills its crate.
class ScooterTrafficAI final : public Component {
public:
    Ref<Scooter> scooter;       ///< By default, this object's.
    float startX = 0, endX = 0; ///< The crossing, along the world's x.
    Vector3 startPos{};
    Quaternion startRot{};
    bool flipped = false;
    float flipForce = 2; ///< The upward impulse; the roll is twice as hard.

    void Flip();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};
