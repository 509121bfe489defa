#pragma once

#include "platform/scene/Component.h"

class Rigidbody;

/// Keeps its body upright while it is enabled. The torque does not grow with mass: a light body needs a low `speed`.
class HoverStabilizer final : public Component {
public:
    float stability = 0.5f; ///< Over `speed`, the seconds by which it looks ahead; this is its damping.
    float speed = 5;        ///< Squared, the torque at a right angle.

    /// One physics step's worth.
    static void KeepUpright(Rigidbody& body, float stability, float speed);

private:
    void OnPhysicsStep() override;
};
