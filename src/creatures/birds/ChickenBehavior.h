#pragma once

#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// A chicken that falls from a height spreads its wings and flutters down, tumbling.
class ChickenBehavior final : public Component {
public:
    Ref<SceneObject> wingHolder; ///< Its `Animation` has the clip "BirdFlap".
    Ref<ParticleSystem> featherParticles;
    Vector2 flyHeightBounds{}; ///< It flutters only between these heights.
    float _flapSpeed = 5;      ///< Times the flapping clip's own pace.
    float _flyDrag = 10;       ///< Its body's `drag` while it flies: share of its speed lost per second.
    PhysicsMaterial flyingPhysicMat;
    Vector2 torqueTimingRange{};    ///< Seconds of fluttering, in all, after which it tumbles.
    Vector2 torqueIntensityRange{}; ///< Radians a second, added by each tumble.

    void SetFlying(bool fly);
    void SetWings(bool fly);
    void TorqueBump();
    bool GetIsFlying() const { return _isFlying; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    RoutineHandle _wingTween;
    Vector3 _wingStartScale = Vec3::ONE;
    float _startDrag = 0;
    float _torqueTimer = 0, _nextTorque = 0;
    bool _isFlying = false;
};
