#pragma once

#include "creatures/Likes.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/Component.h"

class FixedJoint;
class LineRenderer;
class ParticleSystem;
class SpringJoint;

/// A frog's tongue and croak. A hit freezes frog and catch for a moment; then a spring pulls them together.
/// The catch is told "OnFrogStartAttach" and "OnFrogUnfreezeAttach".
class FrogBehavior final : public Component {
public:
    Ref<SceneObject> frog; ///< The body, which turns to the catch.
    float maxDistance = 0; ///< Units: it shoots its tongue only at what is nearer.
    Ref<SceneObject> tongueTip, tongueSource, tongueTipGraphic;
    Ref<LineRenderer> tongueRenderer;
    Ref<SceneObject> tongueHolder; ///< Active only while attached.
    /// The tongue is armed while its cooldown is below 1, so these make it wait for one second less.
    float cooldownTime = 0, cooldownTimeAfterLaunch = 0.25f;
    Likes likesTags;
    bool stuckTillEat = true;          ///< Fixed in place until its first shot.
    float tongueSnapFreezeTime = 0.7f; ///< Seconds that it holds still after its tongue snaps.
    Ref<ParticleSystem> croakParticles;
    Vector2 croakTime{2, 6}; ///< Seconds between croaks.
    PhysicsMaterial attachedPhysicMaterial, detachedPhysicMaterial;
    float _attachShakeAmount = 0; ///< Shake while attached, per unit of its scale's length; at most half on each axis.
    float _attachShakeSpeed = 0;  ///< Times the clock that drives the shake's noise.
    bool croakWhenFrozen = true;
    float lookAtSpeed = 2;                ///< Share of the remaining turn, per second.
    float springVal = 10, springDamp = 2; ///< The tongue's pull, as a `SpringJoint`'s `spring` and `damper`.
    Ref<ParticleSystem> frogSpitParticles, tongueAttachParticles;

    /// Lets go as soon as the freeze is over.
    void OnEat() { _detachTrigger = _isAttached; }
    void Detach();
    bool GetIsAttached() const { return _isAttached; }

private:
    void OnStart() override;
    void OnPhysicsStep() override { CheckFrogTongue(); }
    void OnUpdate() override;
    void OnDisable() override;

    void CheckFrogTongue();
    Ref<SceneObject> FindPrey() const;
    void Fire(SceneObject& prey);

    Routine Attach(Ref<SceneObject> other, float attachTime);
    void StickTongueTo(SceneObject& other);
    void FreezeWith(SceneObject& other);
    Routine Shake();
    void Unfreeze();
    Routine Hold(float attachTime);

    void UpdateCroak();
    void SetNextCroak();
    template <class T>
    void SetPartEnabled(bool enabled);

    Ref<SceneObject> _otherBody;
    Ref<FixedJoint> _startJoint;
    std::vector<Ref<FixedJoint>> _freezeJoints;
    Ref<SpringJoint> _spring;
    RoutineHandle _attachRoutine, _tipTween;
    Vector3 _tipScale = Vec3::ONE;
    float _cooldown = 0;
    float _lastFrogYPosition = 0;
    float _croakTimer = 0;
    bool _isAttached = false;
    bool _detachTrigger = false;
};
