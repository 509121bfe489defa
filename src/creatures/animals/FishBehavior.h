#pragma once

#include "platform/scene/Component.h"

/// A stranded fish: once it lies still, it flaps up at a random moment.
class FishBehavior final : public Component {
public:
    float maxFlapForce = 0; ///< Upward speed.
    float maxFlapTime = 0;  ///< The longest that it lies still, in seconds.

    void Flap();

private:
    void OnStart() override { WaitForNextFlap(); }
    void OnUpdate() override { CheckFlap(); }

    void CheckFlap();
    void WaitForNextFlap();

    float _flapTimer = 0, _flapTime = 0;
};
