#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// A chicken's one leap of fright: its still model is swapped for a body, which is flung out.
class ChickenJumper final : public Component {
public:
    Ref<SceneObject> vanityChicken;  ///< Shown until the leap.
    Ref<SceneObject> physicsChicken; ///< Hidden until then.
    Vector3 launchDirection{};       ///< In world space; its length counts.
    float launchSpeed = 1;           ///< Units a second, added at once.
    Ref<ParticleSystem> shockParticles, featherParticles;
    CueName jumpSound = "Chicken";
    float delay = 0.1f; ///< Seconds between the shock and the leap.

    void TryJump();
    bool GetHasJumped() const { return _jumped; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine JumpRoutine();
    void PlayAtChicken(ParticleSystem& particles) const;

    bool _jumped = false;
};
