#pragma once

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

#include <vector>

class FollowPath;
class ParticleSystem;

/// A helicopter, held up by the `Hover` and `HoverStabilizer` beside it and towed by a path follower, until a stun
/// bursts it into pieces.
class HelicopterBehavior final : public Component {
public:
    bool flying = true;
    std::vector<Ref<SceneObject>> pieces; ///< Swallowables that it carries.
    float explodeForce = 2;               ///< The impulse that each gets.
    float maxDegreesDelta = 4;            ///< The rate at which it turns to face its travel, per second.
    float yRotDamp = 0.1f;                ///< How much a climb tilts it.
    Ref<ParticleSystem> explosionParticles;
    Ref<ParticleSystem> grassParticles; ///< Stays on the ground, under the rotor.
    Ref<SceneObject> rotor;
    Ref<FollowPath> _followPath; ///< By default, the scene's.

    void OnStun();
    /// Carries the pieces, or throws them off.
    void SetConnection(bool state);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { _flyingLoop.Stop(); }

    void ThrowOff(SceneObject& piece) const;
    void UpdateGrass() const;
    void FaceTravel(Vector3 velocity) const;

    Sound _flyingLoop;
    float _grassParticlesStartY = 0;
};
