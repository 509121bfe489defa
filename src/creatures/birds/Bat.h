#pragma once

#include "platform/scene/Component.h"

/// Hangs asleep until a lit flashlight's beam touches it, and then flutters whenever it falls.
/// An `Animator` beside it is given "Awake".
class Bat final : public Component {
public:
    bool startSleeping = true;
    float maxFlap = 4;         ///< The most speed that a flutter adds.
    float yVelBeforeFlap = -2; ///< It flutters when it falls faster than this.

    void WakeUp();
    bool GetIsAsleep() const { return _asleep; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    bool _asleep = true;
};
