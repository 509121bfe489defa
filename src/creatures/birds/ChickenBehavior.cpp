/*
 * Decides anew each frame whether the chicken flutters, from its height, its fall and whether
 * physics moves it. `SetFlying` takes that answer and, only when it changes, switches the wings,
 * feathers, sound and collider material. While it flies, a timer that keeps its count between
 * flights leads to `TorqueBump`.
 */
#include "creatures/birds/ChickenBehavior.h"

#include "core/motion/VrinEasing.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ChickenBehavior,
                   FIELDS(wingHolder, featherParticles, flyHeightBounds, _flapSpeed, _flyDrag, flyingPhysicMat,
                          torqueTimingRange, torqueIntensityRange),
                   OPERATIONS(SetFlying, SetWings, TorqueBump));

namespace {

constexpr std::string_view FLY_LOOP = "sfx_chicken_fly_loop";
constexpr float WING_TIME = 0.5f;

} // namespace

void ChickenBehavior::OnStart() {
    // Kept before any flight changes it, since `SetFlying` puts it back on landing.
    _startDrag = Get<Rigidbody>()->drag;
    // The copy of a live chicken is made with its wings folded away.
    if (wingHolder->LocalScale() != Vec3::ZERO)
        _wingStartScale = wingHolder->LocalScale();
    wingHolder->SetLocalScale(Vec3::ZERO);
    featherParticles->Stop();
}

void ChickenBehavior::OnDisable() {
    // The loop is stopped by name, so a chicken that is not flying leaves it alone.
    if (_isFlying)
        Audio::Stop(FLY_LOOP);
}

void ChickenBehavior::OnUpdate() {
    const Rigidbody& body = *Get<Rigidbody>();
    const float height = Owner().Position().y;
    // Both bounds are exclusive: with 1 and 10, it may fly at 5 but not at 1. A body that rests or
    // rises does not fly either.
    SetFlying(!body.isKinematic && height > flyHeightBounds.x && height < flyHeightBounds.y && body.Velocity().y < 0);
    if (!_isFlying)
        return;
    _torqueTimer += Time::Delta();
    // `_nextTorque` starts at 0, so the first frame of fluttering already tumbles it.
    if (_torqueTimer > _nextTorque)
        TorqueBump();
}

void ChickenBehavior::SetFlying(bool fly) {
    // Stands before the early return, so the drag is written on every update and a value set
    // elsewhere does not last.
    Get<Rigidbody>()->drag = fly ? _flyDrag : _startDrag;
    if (std::exchange(_isFlying, fly) == fly)
        return;
    wingHolder->Get<Animation>()->State("BirdFlap").speed = _flapSpeed;
    Get<Collider>()->material = fly ? flyingPhysicMat : PhysicsMaterial{};
    SetWings(fly);
    if (fly) {
        featherParticles->Play();
        Audio::Play(FLY_LOOP);
    } else {
        featherParticles->Stop();
        Audio::Stop(FLY_LOOP);
    }
}

void ChickenBehavior::SetWings(bool fly) {
    // Ends the tween still running, or spreading and folding would both write the scale when the
    // state flips within half a second.
    _wingTween.Stop();
    _wingTween =
        VrinEasing::EaseLocalScaleTo(wingHolder, fly ? _wingStartScale : Vec3::ZERO, WING_TIME, EaseType::EaseOutExpo);
}

void ChickenBehavior::TorqueBump() {
    // Without y the axis is level, so the chicken tips over instead of spinning. It is not
    // normalised again: a draw with y at 0.8 leaves a length of 0.6 and a weaker bump.
    const Vector3 axis = WithY(Random::OnUnitSphere(), 0);
    Get<Rigidbody>()->AddTorque(axis * Random::Range(torqueIntensityRange), ForceMode::VelocityChange);
    _nextTorque = Random::Range(torqueTimingRange);
}
