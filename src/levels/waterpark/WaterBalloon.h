#pragma once

#include "platform/scene/Component.h"

/// A thrown balloon of water. Once it has flown a moment, a hard landing on the ground, the hole or a catcher bursts it
/// into a splash and leaves a small pool behind.
class WaterBalloon final : public Component {
public:
    static constexpr float DELAY_BEFORE_CAN_BREAK = 1.25f; ///< Seconds after it starts, so that it leaves its launcher.

    float breakForce = 2;         ///< The squared contact impulse that bursts it.
    Ref<SceneObject> waterPrefab; ///< The pool left behind, on the ground under the burst.
    bool debugDontBreak = false;

    void BreakBalloon();

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;
    Routine Arm();

    bool _canBreak = false;
};
