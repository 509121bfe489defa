/*
 * Shoots a tongue at liked prey, holds both frog and prey still, then lets a spring draw them
 * together. CheckFrogTongue runs on physics steps and starts the shot through FindPrey and Fire;
 * from there the Attach routine goes through StickTongueTo, FreezeWith, Shake, Unfreeze and Hold,
 * and ends in Detach. OnUpdate draws the tongue, and croaks while nothing is caught. _isAttached
 * blocks a second shot, but _otherBody can empty before it clears, if the prey is destroyed, so
 * the two are tested together.
 */
#include "creatures/frog/FrogBehavior.h"

#include "core/motion/VrinEasing.h"
#include "core/util/Utils.h"
#include "creatures/ai/AIBehavior.h"
#include "creatures/ai/BunnyAnimator.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/physics/joints/SpringJoint.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/Register.h"
#include "props/PropUnits.h"

REGISTER_COMPONENT(FrogBehavior,
                   FIELDS(frog, maxDistance, tongueTip, tongueSource, tongueTipGraphic, tongueRenderer, tongueHolder,
                          cooldownTime, cooldownTimeAfterLaunch, likesTags, stuckTillEat, tongueSnapFreezeTime,
                          croakParticles, croakTime, attachedPhysicMaterial, detachedPhysicMaterial, _attachShakeAmount,
                          _attachShakeSpeed, croakWhenFrozen, lookAtSpeed, springVal, springDamp, frogSpitParticles,
                          tongueAttachParticles),
                   OPERATIONS(OnEat, Detach));

namespace {

constexpr float LOWEST_SHOT = 0.1f, HIGHEST_SHOT = 100; ///< The frog's own height.
constexpr float ARMED_COOLDOWN = 1;
constexpr float HOLD_TIME = 1.5f, RACCOON_HOLD_TIME = 3;
constexpr float TONGUE_SLACK = 0.05f, TONGUE_BREAKS_AT = 10;
constexpr float TIP_POP_TIME = 0.4f;

/// What has only just been thrown gets to rise a little first.
bool IsFairGame(const SceneObject& prey) {
    constexpr float HIGH_ENOUGH = 2.5f, RISING_SPEED = 0.6f;
    const float height = prey.Position().y;
    // At height 1 and rising at 2 it is spared until it slows below 0.6; at height 3 it is fair
    // game at any speed.
    return height > BELOW_GROUND_Y && (height > HIGH_ENOUGH || prey.Get<Rigidbody>()->Velocity().y < RISING_SPEED);
}

} // namespace

template <class T>
void FrogBehavior::SetPartEnabled(bool enabled) {
    if (const Ref<T> part = Get<T>())
        part->SetEnabled(enabled);
}

void FrogBehavior::OnStart() {
    if (stuckTillEat)
        _startJoint = Owner().Add<FixedJoint>();
    // Unparented, the burst stays where FreezeWith puts it instead of moving with the frog.
    tongueAttachParticles->Owner().SetParent(nullptr);
    // Kept from before the first tween, which starts the tip at zero scale and needs the full size
    // as its end.
    _tipScale = tongueTipGraphic->LocalScale();
    SetNextCroak();
}

void FrogBehavior::OnDisable() {
    // Swallowed in mid-shot, it must not leave its catch hanging in the air.
    if (_isAttached)
        Unfreeze();
}

void FrogBehavior::OnUpdate() {
    // If the routine is over but the flag still stands, its final Detach never took effect, so it
    // is made up for here.
    if (_isAttached && !_attachRoutine)
        Detach();
    if (_isAttached && _otherBody) {
        const Quaternion facing = LookRotation(_otherBody->Position() - frog->Position());
        frog->SetRotation(Slerp(frog->Rotation(), facing, lookAtSpeed * Time::Delta()));
        tongueTip->SetPosition(_otherBody->Position());
    } else {
        UpdateCroak();
    }
    const bool tongueOut = _isAttached && _otherBody;
    tongueHolder->SetActive(tongueOut);
    tongueTipGraphic->SetActive(tongueOut);
    tongueRenderer->positions = {tongueSource->DrawPosition(), tongueTip->DrawPosition()};
}

// Aiming

void FrogBehavior::CheckFrogTongue() {
    const float height = Owner().Position().y;
    // True only on the step that crosses 0.1 upwards. It overwrites whatever cooldown was left, so
    // the default 0.25, being below 1, arms the tongue at once.
    if (std::exchange(_lastFrogYPosition, height) <= LOWEST_SHOT && height > LOWEST_SHOT)
        _cooldown = cooldownTimeAfterLaunch;
    if (_cooldown >= ARMED_COOLDOWN)
        _cooldown -= Time::STEP;
    else if (const Ref<SceneObject> prey = FindPrey())
        Fire(*prey);
}

Ref<SceneObject> FrogBehavior::FindPrey() const {
    const float height = frog->Position().y;
    if (_isAttached || height <= LOWEST_SHOT || height >= HIGHEST_SHOT)
        return nullptr;
    // Tags are tried in order, and just the closest thing of each is considered, even when a
    // farther one would qualify.
    for (const std::string& tag : likesTags) {
        const Ref<SceneObject> closest = Utils::FindClosestTransformWithTag(Owner(), tag);
        if (closest && Distance(closest->Position(), Owner().Position()) < maxDistance && IsFairGame(*closest))
            return closest;
    }
    return nullptr;
}

void FrogBehavior::Fire(SceneObject& prey) {
    const bool isRaccoon = prey.HasTag("raccoon");
    if (isRaccoon)
        SetPartEnabled<AIBehavior>(false);
    if (_startJoint)
        _startJoint->DestroyComponent();
    _attachRoutine = StartRoutine(Attach(prey, isRaccoon ? RACCOON_HOLD_TIME : HOLD_TIME));
}

// The shot

Routine FrogBehavior::Attach(Ref<SceneObject> other, float attachTime) {
    frogSpitParticles->Play();
    Audio::Play("Frog Croak");
    Audio::Play("Frog Tongue");
    other->Send("OnFrogStartAttach", Ref<Object>(Owner()));
    StickTongueTo(*other);
    FreezeWith(*other);

    co_await NextFrame();
    tongueAttachParticles->Play();
    co_await Shake();

    // The prey may be gone after the waits. It hears this before Unfreeze, so what it does in
    // reply happens while both are still pinned.
    if (other)
        other->Send("OnFrogUnfreezeAttach", Ref<Object>(Owner()));
    Unfreeze();
    co_await Hold(attachTime);
    Detach();
}

// The prey must have both a Rigidbody and a FallState.
void FrogBehavior::StickTongueTo(SceneObject& other) {
    _cooldown = 0;
    _isAttached = true;
    _detachTrigger = false;
    _otherBody = other;
    tongueHolder->SetActive(true);
    tongueTip->SetPosition(other.Position());

    _spring = Owner().Add<SpringJoint>();
    _spring->autoConfigureConnectedAnchor = false;
    _spring->connectedAnchor = Vec3::ZERO; // From pivot to pivot.
    _spring->enableCollision = true;
    _spring->spring = springVal;
    _spring->damper = springDamp;
    _spring->maxDistance = TONGUE_SLACK;
    _spring->Connect(other.Get<Rigidbody>());
    Get<Collider>()->material = attachedPhysicMaterial;

    other.Get<FallState>()->StopFlying();
    other.Get<FallState>()->UnPin();
}

void FrogBehavior::FreezeWith(SceneObject& other) {
    SetPartEnabled<BunnyAnimator>(false);
    frog->LookAt(other.Position());
    // Neither joint is connected to another body, so each pins its owner in place, and the spring
    // cannot pull yet.
    _freezeJoints = {Owner().Add<FixedJoint>(), other.Add<FixedJoint>()};

    tongueAttachParticles->Owner().SetPosition(other.Position());
    tongueTipGraphic->SetActive(true);
    _tipTween.Stop();
    _tipTween =
        VrinEasing::EaseLocalScale(tongueTipGraphic, Vec3::ZERO, _tipScale, TIP_POP_TIME, EaseType::EaseOutElastic);
}

Routine FrogBehavior::Shake() {
    // Each offset is taken from this one point, so the shakes do not add up to a drift.
    const Vector3 origin = Owner().Position();
    for (float timer = 0; timer <= tongueSnapFreezeTime; timer += Time::Delta()) {
        const float distance = _attachShakeAmount * Length(Owner().LocalScale());
        const float amount = VrinEasing::EaseOutExpo(1, 0, InverseLerp(0, tongueSnapFreezeTime, timer));
        Owner().SetPosition(Utils::GetShakeOffsetPosition(origin, distance, _attachShakeSpeed, amount));
        co_await NextFrame();
    }
}

void FrogBehavior::Unfreeze() {
    // Emptying the list first leaves a second call nothing to do, such as the one in Detach after
    // Attach has already unfrozen both.
    for (const Ref<FixedJoint> joint : std::exchange(_freezeJoints, {})) {
        if (!joint)
            continue;
        Log::Info("Destroying:  {}", joint->Owner().Name());
        joint->DestroyComponent();
    }
}

Routine FrogBehavior::Hold(float attachTime) {
    SetPartEnabled<BunnyAnimator>(true);
    // A meal during the freeze has already set _detachTrigger, so the loop ends before its first
    // pass and Detach follows. A vanished catch ends it too.
    for (float timer = 0; timer <= attachTime && !_detachTrigger && _otherBody; timer += Time::Delta()) {
        if (Distance(_otherBody->Position(), Owner().Position()) > TONGUE_BREAKS_AT) {
            Log::Info("Other body broken");
            co_return;
        }
        co_await NextFrame();
    }
}

void FrogBehavior::Detach() {
    _attachRoutine.Stop();
    Unfreeze();
    if (_spring)
        _spring->DestroyComponent();
    // Called with nothing attached, it leaves these parts as they are but still resets the tip,
    // the material and the cooldown.
    if (_isAttached) {
        SetPartEnabled<AIBehavior>(true);
        SetPartEnabled<BunnyAnimator>(true);
    }
    tongueTip->SetPosition(tongueSource->Position());
    Get<Collider>()->material = detachedPhysicMaterial;
    _isAttached = _detachTrigger = false;
    _otherBody = nullptr;
    _cooldown = cooldownTime;
}

// Croaking

void FrogBehavior::UpdateCroak() {
    if (_croakTimer > 0) {
        _croakTimer -= Time::Delta();
        return;
    }
    // A croak skipped here still starts a new pause.
    if (Owner().Position().y > 0 && (croakWhenFrozen || !Get<Rigidbody>()->isKinematic)) {
        croakParticles->Play();
        Audio::Play("Frog Croak");
    }
    SetNextCroak();
}

// With pauses from 2 to 6, a draw of 0.25 has root 0.5 and gives 4 seconds, so about three in four
// last longer.
void FrogBehavior::SetNextCroak() {
    // The root makes long pauses the likelier.
    _croakTimer = Lerp(croakTime.x, croakTime.y, std::sqrt(Random::Value()));
}
