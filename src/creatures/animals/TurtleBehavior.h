#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// Pulls its part "limbs" into its shell while the hole touches it, and for a while after.
class TurtleBehavior final : public Component {
public:
    bool isHiding = false;
    Ref<ParticleSystem> stunParticles; ///< Optional.
    float hideTime = 2.5f;             ///< Seconds after the last touch.

    void OnStun();
    void StartHiding();
    void StopHiding();
    void Jump();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { _stunLoop.Stop(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void SetHiding(bool hiding);

    Ref<SceneObject> _limbs;
    Sound _stunLoop;
    float _hideTimer = 0;
};
