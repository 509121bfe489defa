#pragma once

#include "platform/scene/Component.h"

#include <string>

/// Blends a hopping creature's clips "Front" (rising), "Back" (falling) and "Idle" (standing) by how its body moves.
class BunnyAnimator final : public Component {
public:
    std::string idleAnimName; ///< A clip for resting on its idle spot; optional.
    float idleSpeed = 1;      ///< Times the idle clip's own pace.
    float easing = 5;         ///< Rate at which the weights follow.

    void PlayIdle(bool state) { _idling = state; }
    /// Switches the three poses back on, after another clip has been played.
    void Setup();
    void ResetWeights();

private:
    struct Blend {
        float front = 0, back = 0, idle = 0;
    };

    void OnStart() override { ResetWeights(); }
    void OnUpdate() override;

    Blend FollowBody();

    float _fall = 0;      ///< 0 rising fast, 1 falling fast. It dies away after a landing.
    float _idleTimer = 0; ///< The resting clip's goal weight.
    bool _idling = false;
};
