#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// Sits and munches a snack, until it spots something better or is carried off.
class FrittleEater final : public Component {
public:
    Ref<ParticleSystem> chewParticles; ///< Optional.
    bool eating = true;
    Ref<SceneObject> foodObj; ///< Optional: a swallowable, held where it was placed until it is dropped.

    void OnAISpottedNewTarget() { OnStopEating(); }
    void OnStopEating();
    void Bite();
    void SetNextBite();

private:
    void OnStart() override;
    void OnUpdate() override;

    float _timer = 0, _nextBite = 1;
};
