#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/scene/Component.h"

/// Another hole in the ground, whose size is its x scale. A larger player's hole drinks it up, and grows.
class SceneHole final : public Component {
public:
    static constexpr float SHRINK_THRESHOLD = 0.2f; ///< The size at which it is gone.

    float shrinkSpeed = 4;         ///< Share of its size lost per second.
    float holeScaleAmount = 0.25f; ///< Added to the hole's scale.

    void OnCompleteShrink();

private:
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other, ExitCause) override;

    SpringFloat _shrinkSpring{7.5f, 1}; ///< 0 at rest, 1 shrinking at full speed.
};
