/*
 * Follows a swallowable object from its rest in the level, down the hole's shaft, to being
 * reported as swallowed. Each physics step reads the body's speed and depth; the fall watch then
 * switches colliders, centres the object in the shaft and at last calls SetInHole, which tells the
 * level and then the hole's contents. The same step frees a kinematic body once IsHeld finds no
 * reason to hold it. Layers decide whether the object meets the ground or the hole, and
 * _originalLayer is the way back. ReturnToLevel takes it out again, and the respawn routines build
 * on that.
 */
#include "hole/FallState.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "core/util/Extensions.h"
#include "core/util/Utils.h"
#include "creatures/head/HeadLookAt.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "hole/HoleTriggerTop.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/FakeShadow.h"
#include "presentation/effects/RigidbodyImpactHandler.h"
#include "presentation/effects/SmokeTrail.h"
#include "presentation/sound/ImpactSounds.h"
#include "presentation/sound/MusicTrack.h"
#include "props/fire/Burning.h"

REGISTER_RECORD(RespawnInfo, FIELDS(alternateSpawnLocation));

// Early, so that the components beside it find its body in place.
REGISTER_COMPONENT(FallState, PRIORITY(-5),
                   FIELDS(scaleModifier, winOnCollected, forceWinOnCollected, dontCountInTotal, dontScaleHole,
                          detailObject, holdsObjectInside, ignoreCollection, mustBeActiveInSet, stickInHole,
                          musicAction, onlyInvokeOnCollectedOnce, onCollected, throwForceMod, launchWithRandomRotation,
                          launchVertically, overrideHoleUISize, isPinned, startSleeping, startsFlying,
                          freezeUntilCamera, freezeUntilGameStart, useGravityHack, unbouncableFrameCount, respawnInfo,
                          hasShadow, shadowScale, hasFireEffects, cantGetWet, canCatchFire, onCatchFire),
                   OPERATIONS(SetInHole, SetDetailObject, RespectHole, RespectGround, SetOriginalLayer, TryWake,
                              UpdateColliders, SetColliders, Freeze, Unfreeze, SetCamUnfreze, StopFlying, Pin, UnPin,
                              AddShadow, RemoveShadow, MoveToOriginalPosition, Respawn, OnFlareHit));

namespace {

constexpr int FROZEN_FOR_GOOD = 999; ///< Shots that no level has.
constexpr int FROZEN_IN_FLIGHT = 1000;
constexpr float FALLING_SPEED = -0.1f;
constexpr float RESTING_SPEED = 0.15f;
constexpr float GHOST_Y_POS = -1; ///< Below this nothing can stop a fall: the colliders are off.
constexpr float SHAFT_TOP = -0.075f, SHAFT_BOTTOM = -40;
constexpr float SHAFT_REACH = 5;         ///< What is farther than this from the hole's axis is left to fall.
constexpr float SHAFT_CENTERING = 0.05f; ///< Share of the way to the axis, each step.
constexpr float SHAFT_CLEARANCE = 0.1f;  ///< From the wall, as a share of the object's size.

} // namespace

void FallState::OnCreate() {
    _rigidbody = Get<Rigidbody>();
    _originalLayer = Owner().Layer();
    if (const Ref<Collider> collider = Get<Collider>())
        Measure(collider->WorldBounds());

    // Goes before the kinematic test below, which then sees 1000 and holds the body until
    // StopFlying sets the counter to 0.
    if (startsFlying)
        freezeUntilCamera = FROZEN_IN_FLIGHT;
    if (isPinned)
        Pin();
    if (freezeUntilCamera > 0 || freezeUntilGameStart)
        _rigidbody->isKinematic = true;
    if (hasFireEffects)
        AddSmokeTrail();
}

// Measured once, at creation, so _boundsMagnitude does not follow later scaling, while the local
// middle does. A size of (3, 12, 4) gives a magnitude of 13 and, with shadowScale 0, a shadow of
// 5, the flat diagonal.
void FallState::Measure(const Bounds& bounds) {
    _boundsMagnitude = Length(bounds.Size());
    // An object scaled to zero has no finite inverse; its middle then stays at the pivot.
    if (const Vector3 middle = Owner().InverseTransformPoint(bounds.center); IsFinite(middle))
        _localMiddle = middle;
    if (shadowScale <= 0)
        shadowScale = Length(WithY(bounds.Size(), 0));
}

void FallState::AddSmokeTrail() {
    SceneObject& smoke =
        Utils::CreateObjectFromResources("Particles/Smoke Trail", Owner().Name() + " Smoke Trail", Owner());
    SmokeTrail& trail = *smoke.Get<SmokeTrail>();
    trail.SetFollowTransform(Owner());
    trail.startActive = true;
}

void FallState::OnStart() {
    SceneObject& object = Owner();
    _originalPosition = object.Position();
    _originalRotation = object.Rotation();
    // Something that was made in or over the hole is on a borrowed layer by now.
    if (!_respectHole && !_inHole)
        _originalLayer = object.Layer();
    UpdateColliders();

    CallRepeating("TryWake", 1, 0.75f);
    if (startSleeping)
        _rigidbody->Sleep();
    AddShadow();
    object.GetOrAdd<RigidbodyImpactHandler>();
    object.GetOrAdd<ImpactSounds>();
}

void FallState::OnPhysicsStep() {
    Rigidbody& body = *_rigidbody;
    if (RM::hole)
        WatchFall(body);
    if (Owner().Position().y < FLOOR_Y_POS) {
        body.SetVelocity(Vec3::ZERO);
        Extensions::SetPositionY(Owner(), FLOOR_Y_POS);
    }
    // Whoever makes the body kinematic must also give IsHeld a reason, as Freeze does, or this
    // step takes it back.
    if (body.isKinematic && !IsHeld())
        Unfreeze();
}

// Depth is judged in two ways: the collider's middle decides about colliders and shaft, the
// pivot's height about being swallowed. The speed is read after the gravity hack, which may just
// have removed a bounce.
void FallState::WatchFall(Rigidbody& body) {
    const Vector3 holeVelocity = (RM::holePos - std::exchange(_previousHolePosition, RM::holePos)) / Time::STEP;
    if (useGravityHack)
        UpdateGravityHack(body);

    const float height = Owner().Position().y;
    const Vector3 middle = Middle();
    const float verticalSpeed = body.Velocity().y;
    const bool falling = verticalSpeed < FALLING_SPEED;

    // Colliders and spin go while it falls. Once it sinks slower than 0.1 or rises, the colliders
    // come back; above -1 they are left as they are.
    if (middle.y < GHOST_Y_POS) {
        if (falling)
            body.SetAngularVelocity(Vec3::ZERO);
        SetColliders(!falling);
    }
    if (middle.y < SHAFT_TOP && middle.y > SHAFT_BOTTOM && !body.isKinematic && RM::holePos != Vec3::ZERO)
        KeepInsideShaft(middle);
    if (verticalSpeed > 0 && middle.y < RM::holePos.y - 0.5f)
        body.AddForce(holeVelocity);
    // _inHole stops a second report in later steps of the same fall. A rising object is not taken,
    // so one thrown out can pass this height.
    if (falling && height < COLLECT_Y_POS && !_inHole && !ignoreCollection)
        SetInHole(true);
}

Vector3 FallState::Middle() const {
    return Owner().TransformPoint(_localMiddle);
}

// The clamp covers the whole offset, depth included, and the height is dropped only then. With
// room 2, an offset of (3, -4, 0), of length 5, becomes (1.2, 0, 0), then 1.14 after the centring
// share: a move of 1.86 towards the axis.
void FallState::KeepInsideShaft(Vector3 middle) {
    const Vector3 fromHole = middle - RM::holePos;
    const Vector3 fromAxis = WithY(fromHole, 0);
    if (Length(fromAxis) >= SHAFT_REACH)
        return;
    const float radius = RM::hole->LocalScale().x * HoleScale::RADIUS_PER_SCALE;
    // Radius 1 and a magnitude of 12 would give -0.2. Such an object gets room 0 and is put right
    // on the axis.
    const float room = std::max(radius - _boundsMagnitude * SHAFT_CLEARANCE, 0.0f);
    const Vector3 inside = WithY(ClampLength(fromHole, room), 0) * (1 - SHAFT_CENTERING);
    Owner().Translate(inside - fromAxis);
}

void FallState::UpdateGravityHack(Rigidbody& body) {
    // A push in every step would keep it from ever falling asleep.
    if (_respectHole || Length(body.Velocity()) > RESTING_SPEED)
        body.AddForce(Vec3::DOWN * std::max(_boundsMagnitude - 1, 0.0f), ForceMode::Acceleration);
    // After a collision at frame 100 with a count of 30, bounces are looked for up to frame 130.
    // The first step that finds none closes the window early, as the sum drops to 0.
    if (_lastCollisionFrame + unbouncableFrameCount >= Time::Frame() && !StopBounce(body))
        _lastCollisionFrame = -unbouncableFrameCount;
}

void FallState::OnContactEnter(const Contact&) {
    if (StopBounce(*_rigidbody))
        _lastCollisionFrame = Time::Frame();
}

bool FallState::StopBounce(Rigidbody& body) {
    // The heavier it is, the harder the bounce that it shrugs off.
    const Vector3 velocity = body.Velocity();
    // Speed and mass are compared as bare numbers: a body of mass 5 loses an upward speed of 3 but
    // keeps one of 6.
    if (velocity.y <= 0 || velocity.y > body.mass)
        return false;
    body.SetVelocity(WithY(velocity, 0));
    return true;
}

// The flag is not tested here, so call it once for each change. AddToHole calls back into
// OnCollected.
void FallState::SetInHole(bool inHole) {
    _inHole = inHole;
    if (inHole) {
        RM::levelSettings->OnCollect(this);
        RM::holeContents->AddToHole(Owner());
    } else {
        freezeUntilCamera = 0; // The HUD's ring freezes whatever it has shown.
        RM::levelSettings->OnRemove(this);
        SetColliders(true);
    }
}

void FallState::OnCollected() {
    if (std::exchange(_invokedOnCollected, true) && onlyInvokeOnCollectedOnce)
        return;
    onCollected.Invoke();
    if (OnObjectCollected.HasListeners()) {
        Log::Info("On Object Collected");
        OnObjectCollected.Emit();
    }
}

void FallState::OnLaunched() {
    if (OnObjectLaunched.HasListeners()) {
        Log::Info("Launched");
        OnObjectLaunched.Emit();
    }
    if (const Ref<HeadLookAt> lookAt = Get<HeadLookAt>()) {
        lookAt->OnLaunch();
        Log::Info("On launched with head look at");
    }
}

void FallState::RespectHole() {
    _respectHole = true;
    SetLayerOfParts(Layer::Fall);
    _rigidbody->WakeUp();
}

void FallState::RespectGround() {
    _respectHole = false;
    SetLayerOfParts(_originalLayer);
}

// The root takes the layer whatever it was on. On the way back the parts do not regain layers of
// their own: they get the root's _originalLayer.
void FallState::SetLayerOfParts(int layer) {
    Owner().SetLayer(layer);
    // A part that stops the hole goes on stopping it while the mouth lies beneath: it is there to keep the hole out.
    Owner().ForEachInTree([layer](SceneObject& part) {
        if (part.Layer() != Layer::KeepLayer && part.Layer() != Layer::HoleBlocker &&
            part.Layer() != Layer::OnlyBlockHole)
            part.SetLayer(layer);
    });
    _rigidbody->collisionDetection = CollisionDetection::Continuous;
}

void FallState::SetOriginalLayer(int layer) {
    _originalLayer = layer;
    Owner().SetLayer(layer);
}

// A sleeping body does not notice that the ground under it has gone, so it is roused repeatedly
// while on the Fall layer.
void FallState::TryWake() {
    if (Owner().Layer() == Layer::Fall)
        _rigidbody->WakeUp();
}

void FallState::UpdateColliders() {
    _colliders = Owner().GetAllInChildren<Collider>();
}

// The carrier's list is rebuilt only after the cut. Built sooner, it would still hold these
// colliders, and the carrier's fall would switch them off.
void FallState::ComeLoose() {
    const Ref<SceneObject> parent = Owner().Parent();
    Owner().SetParent(nullptr);
    if (const Ref<FallState> carrier = parent ? parent->GetInParent<FallState>() : nullptr)
        carrier->UpdateColliders();
    // A carrier that lies over the hole has lent its layer to all its parts.
    if (!_respectHole)
        RespectGround();
}

// Acts only on a change, and on the list as UpdateColliders last left it. Switching on enables
// every collider in it, even one that was disabled separately.
void FallState::SetColliders(bool on) {
    if (std::exchange(_collidersOn, on) == on)
        return;
    for (const Ref<Collider> collider : _colliders)
        if (collider)
            collider->SetEnabled(on);
}

// Asked only about a kinematic body, so it never stops a moving one. With freezeUntilCamera 3, a
// camera resting on shot 2 holds it and shot 3 lets go; without a camera it stays held.
bool FallState::IsHeld() const {
    if (RM::holeTriggerTop && RM::holeTriggerTop->objStuckInHole == Owner())
        return true;
    const CameraManager* camera = RM::cameraManager.Get();
    const bool betweenShots = camera && camera->GetMoving() && !camera->GetIsAlwaysMoving();
    if (freezeUntilCamera > 0)
        return betweenShots || !camera || camera->GetIndex() < freezeUntilCamera;
    return betweenShots || freezeUntilGameStart;
}

void FallState::Freeze() {
    _rigidbody->isKinematic = true;
    freezeUntilCamera = FROZEN_FOR_GOOD;
}

// Leaves freezeUntilCamera alone: after a Freeze it is still 999, so a body made kinematic later
// is held again.
void FallState::Unfreeze() {
    _rigidbody->isKinematic = false;
    _rigidbody->WakeUp();
}

void FallState::StopFlying() {
    if (!startsFlying)
        return;
    Log::Info("Hit flying object");
    _rigidbody->isKinematic = false;
    freezeUntilCamera = 0;
    // Detached first, or it would be destroyed along with its carrier.
    if (const Ref<SceneObject> carrier = Owner().Parent()) {
        Owner().SetParent(nullptr);
        startsFlying = false;
        carrier->Destroy();
    }
}

void FallState::Pin() {
    if (_pin)
        return;
    _pin = Owner().Add<FixedJoint>();
    Log::Info("added pin");
}

void FallState::UnPin() {
    if (!_pin)
        return;
    _pin->SetEnabled(false); // A further step in this frame must find it free.
    std::exchange(_pin, nullptr)->DestroyComponent();
    Log::Info("removed pin");
}

void FallState::AddShadow() {
    if (!hasShadow)
        return;
    _fakeShadow = Owner().GetOrAdd<FakeShadow>();
    _fakeShadow->SetScale(shadowScale);
}

void FallState::RemoveShadow() {
    if (_fakeShadow)
        _fakeShadow->RemoveShadow();
    hasShadow = false;
}

// The flag stays down after Burning is gone, so it does not catch fire again unless something
// raises it.
void FallState::OnFlareHit() {
    if (!canCatchFire || Get<Burning>())
        return;
    Log::Info("Hit me!!");
    Owner().Add<Burning>();
    onCatchFire.Invoke();
    canCatchFire = false;
}

// Colliders and layer are restored outside the test, since it may be deep in the shaft but not yet
// swallowed. Left down there, it would be swallowed again once it fell.
void FallState::ReturnToLevel() {
    if (_inHole) {
        RM::holeContents->LetGo(Owner());
        SetInHole(false);
    }
    SetColliders(true);
    RespectGround();
    _rigidbody->SetVelocity(Vec3::ZERO);
}

void FallState::MoveToOriginalPosition() {
    Owner().SetPosition(_originalPosition);
    if (startSleeping)
        _rigidbody->Sleep();
}

Routine FallState::Respawn() {
    // An alternate of (0, 0, 0) counts as unset, so the exact origin cannot be chosen.
    const Vector3 alternate = respawnInfo.alternateSpawnLocation;
    return RespawnAt(alternate != Vec3::ZERO ? alternate : _originalPosition);
}

Routine FallState::RespawnAt(Vector3 spot) {
    ReturnToLevel();
    Owner().SetPose(spot, _originalRotation);

    RM::respawnParticles->Owner().SetPosition(Owner().Position());
    RM::respawnParticles->Emit(5);
    Audio::Play("Pop");
    co_await NextFrame();
    Tween::ScaleFrom(Owner(), Vec3::ZERO, 0.75f).Eased(EaseType::EaseOutElastic);
}
