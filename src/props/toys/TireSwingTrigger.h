#pragma once

#include "platform/scene/Component.h"

class Rigidbody;

/// A tire swing. The first loose swallowable to land in it rides for a while, and flies off with the tire.
class TireSwingTrigger final : public Component {
public:
    Ref<Rigidbody> ropeEnd; ///< Kinematic until the ride. Its `FixedJoint` holds the tire.
    Ref<Rigidbody> tire;
    float releaseTime = 2; ///< Seconds.

private:
    void OnTriggerEnter(Collider& other) override;
    Routine Swing();

    Ref<Rigidbody> _rider; ///< While it exists, there is no second ride.
};
