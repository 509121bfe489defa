#pragma once

#include "core/buttons/Button.h"
#include "platform/audio/CueName.h"

/// A toy turtle that each press spins most of a turn.
class TurtleSpin final : public Button {
public:
    Ref<SceneObject> model;
    float spinSpeed = 100;   ///< Degrees a second, on average.
    float resetTime = 0.25f; ///< Seconds until the next press counts.
    CueName spinSound;
    bool canSpin = true;

    void Do() override;
    void ResetSpin() { canSpin = true; }
};
