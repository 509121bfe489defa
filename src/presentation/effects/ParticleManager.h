#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// Replays one shared impact burst and one dust puff wherever they are asked for. It lasts the whole run.
class ParticleManager final : public Component {
public:
    Ref<ParticleSystem> p_Impact;
    Ref<ParticleSystem> p_DustPuff;

    void PlayParticle(ParticleSystem& particles, Vector3 worldPos, float scale);
    void Impact(Vector3 position, float scale);
    /// In the colour of the ground under the hole.
    void DustPuff(Vector3 position, float scale);

private:
    void OnCreate() override;
    void OnStart() override;
};
