#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;
struct Bounds;

/// Adding this to a swallowable sets it alight, for good. Once it has burned through, the components beside it are sent
/// "SpawnObject" and "OnBurned" in every frame.
class Burning final : public Component {
public:
    float lifetime = 1.5f; ///< Seconds until it has burned.

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetIntensity(float intensity) const;
    /// Flames at the pivot would be hidden inside the model that stands on it.
    void Engulf(const Bounds& bounds) const;

    Ref<ParticleSystem> fireParticles;
    float lifetimer = 0;
};
