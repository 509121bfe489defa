#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// A firework in flight: the template "Props/Rocket". It bursts on what it hits, and flies through triggers that are
/// neither targets nor part of a body.
class RocketProjectile final : public Component {
public:
    static constexpr float HEIGHT_MAX = 16; ///< Above where it started.

    Ref<SceneObject> goalTransform; ///< It homes in on this when near; the scene's "RocketGoal", if there is one.
    Ref<ParticleSystem> explosionParticles, trailParticles;
    float speed = 3;    ///< Units a second, along its up.
    float lifetime = 6; ///< Seconds.

    Signal<> onExplode;

    /// Only once.
    void Explode();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void Fly() const;
    Routine RecycleRoutine();

    bool exploded = false;
    float aliveTimer = 0;
    Vector3 startPosition{};
};
