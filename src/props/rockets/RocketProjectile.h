#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// A firework in flight: the template "Props/Rocket".
class RocketProjectile final : public Component {
public:
    Ref<SceneObject> goalTransform;
    Ref<ParticleSystem> explosionParticles, trailParticles;
    float speed = 3;
    float lifetime = 6; ///< Seconds.

    Signal<> onExplode;

    void Explode();
};
