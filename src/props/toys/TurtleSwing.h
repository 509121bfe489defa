#pragma once

#include "core/buttons/Button.h"
#include "platform/audio/CueName.h"

class Rigidbody;

/// A toy turtle on a swing, which each press pushes along the world's +z.
class TurtleSwing final : public Button {
public:
    Ref<Rigidbody> swing;
    float pushForce = 100; ///< A force, along the swing's forward, for one step.
    CueName pushSound;
    bool canPush = true;

    void Do() override;
    void ResetPush() { canPush = true; }
};
