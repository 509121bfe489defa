/*
 * Sums how far the wheel turns while water is on it and makes a completion of that sum, which
 * scales the window's water and times the throws from the chimney. Physics steps do the measuring;
 * frame updates read the result, throw what is due and start the closing routine at 1. That
 * routine sets `complete`, which ends the measuring, and after a pause `dump`, which lets the
 * completion drain away again.
 */
#include "levels/waterpark/WaterWheel.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/util/Extensions.h"
#include "hole/substances/WaterBlast.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(WaterWheel,
                   FIELDS(wheel, maxRotation, wheelRotTorque, windowWaterHolder, chimneyLaunchPoint, doorLaunchPoint,
                          chimneyObjects, doorObjects, launchForce, door, doorParticles),
                   OPERATIONS(OnWheelGetHitByWaterBlast, SpawnChimneyObject, SpawnDoorObject));

namespace {

constexpr float TICKING_SPEED_SQUARED = 0.5f; ///< Of its spin; slower, it turns in silence.
constexpr float DOOR_PAUSE = 2, DOOR_OBJECT_PAUSE = 0.3f;
constexpr float DOOR_OPEN_YAW = 50, DOOR_SWING_TIME = 1; ///< Degrees, seconds.
constexpr float TEAR_OFF_IMPULSE = 10;
constexpr float DRAIN_RATE = 2; ///< Share of the window's water lost a second, of what is left.

} // namespace

void WaterWheel::OnStart() {
    // Empty entries have to go first, since the loops below and the later throws dereference each
    // entry unchecked.
    Extensions::DropMissing(*this, chimneyObjects, "chimney objects");
    Extensions::DropMissing(*this, doorObjects, "door objects");
    _r = wheel ? wheel->Get<Rigidbody>() : nullptr;
    if (!_r) {
        Log::Error("{}: a water wheel needs its wheel, with a body, and stands still without one", Owner().Path());
        SetEnabled(false);
        return;
    }
    if (!chimneyLaunchPoint || !doorLaunchPoint)
        Log::Error("{}: without its chimney and its door, the house throws what it keeps from where it stands",
                   Owner().Path());
    // Measuring starts from the angle at which the wheel was placed, so a wheel that stands at 30
    // degrees does not bring those 30 into the sum.
    lastRot = wheel->Rotation().y;
    wheel->SetParent(Owner());
    for (const Ref<SceneObject> obj : chimneyObjects)
        obj->SetActive(false);
    for (const Ref<SceneObject> obj : doorObjects)
        obj->SetActive(false);
}

void WaterWheel::OnWheelGetHitByWaterBlast() {
    // The torque is about the wheel's own x axis. The push alone adds nothing to the completion:
    // turning counts once `OnTriggerStay` has seen the water too.
    _r->AddRelativeTorque(Vec3::RIGHT * wheelRotTorque, ForceMode::Acceleration);
}

void WaterWheel::OnTriggerStay(Collider& other) {
    if (!other.Get<WaterBlast>())
        return;
    inWater = 1;
    Log::Info("Hitting Water!");
}

void WaterWheel::OnPhysicsStep() {
    if (complete)
        return;
    const float rot = wheel->Rotation().y;
    // `lastRot` moves on even while `inWater` is 0, so turning done in the dry is not counted
    // later. Either direction adds: a step of 4 degrees with `inWater` at 0.5 adds 2.
    currentRotation += std::abs(std::exchange(lastRot, rot) - rot) * inWater;
    completion = InverseLerp(0, maxRotation, currentRotation);
    if (LengthSquared(_r->AngularVelocity()) > TICKING_SPEED_SQUARED && RoundToInt(currentRotation) % 2 == 0)
        Audio::Play("Tick");
}

void WaterWheel::OnUpdate() {
    if (!complete && completion >= 1)
        StartRoutine(CompleteRoutine());
    ThrowDueChimneyObject();
    // `OnPhysicsStep` has stopped writing the completion by now, so nothing refills it. At 0.02
    // seconds a frame it loses 4% each time: 1, 0.96, 0.92.
    if (complete && dump)
        completion = Lerp(completion, 0.0f, DRAIN_RATE * Time::Delta());
    if (windowWaterHolder)
        windowWaterHolder->SetLocalScale(WithY(windowWaterHolder->LocalScale(), completion));
    if (DebugControls::Key(KeyCode::D))
        StartRoutine(CompleteRoutine());
    inWater = std::max(inWater - Time::Delta(), 0.0f);
}

void WaterWheel::ThrowDueChimneyObject() {
    // With n things, the k-th leaves as the completion passes k / (n + 1). Once complete, all are due, so that a wheel
    // that jumps to the end still empties its chimney, one thing a frame.
    const float measure = complete ? 1 : completion;
    const int count = static_cast<int>(chimneyObjects.size());
    // At count 0 nothing is thrown; the count just moves on once the completion leaves 0. With 4
    // things the throws come past 0.2, 0.4, 0.6 and 0.8, and a count of 5 ends them.
    if (currentChimneyObj > count || measure <= static_cast<float>(currentChimneyObj) / static_cast<float>(count + 1))
        return;
    if (currentChimneyObj > 0)
        SpawnChimneyObject(chimneyObjects[currentChimneyObj - 1]);
    ++currentChimneyObj;
}

void WaterWheel::SpawnChimneyObject(Ref<SceneObject> obj) {
    Audio::Play("Pop");
    // A force of 5 gives 5 up and 2.5 to the left, both along the world's axes, so turning the
    // house does not turn the throw.
    Throw(*obj, chimneyLaunchPoint ? *chimneyLaunchPoint : Owner(), Vec3::UP * launchForce);
    if (const Ref<Rigidbody> body = obj->Get<Rigidbody>())
        body->AddForce(Vec3::LEFT * (launchForce / 2), ForceMode::Impulse);
}

void WaterWheel::SpawnDoorObject(Ref<SceneObject> obj) {
    Audio::Play("Pop");
    const SceneObject& from = doorLaunchPoint ? *doorLaunchPoint : Owner();
    Throw(*obj, from, from.Forward() * launchForce);
}

void WaterWheel::Throw(SceneObject& obj, const SceneObject& from, Vector3 impulse) {
    obj.SetActive(true);
    obj.SetPosition(from.Position());
    // A thing without a body still appears at the launch point, but gets no push.
    const Ref<Rigidbody> body = obj.Get<Rigidbody>();
    if (!body)
        return;
    body->AddTorque(EulerAngles(Random::Rotation()));
    body->AddForce(impulse, ForceMode::Impulse);
}

Routine WaterWheel::CompleteRoutine() {
    // Set before the first wait, so that `OnUpdate` does not see a full, incomplete wheel
    // throughout the pause and start this again.
    complete = true;
    Audio::Play("Music Box");
    RM::cameraManager->NextCamera();
    co_await Seconds(DOOR_PAUSE);

    dump = true;
    Log::Info("Complete!");
    Audio::Play("Thunder");
    // The hinge goes before the push, or it would hold the wheel back.
    if (const Ref<HingeJoint> hinge = wheel->Get<HingeJoint>())
        hinge->DestroyComponent();
    _r->AddForce(Vec3::BACK * TEAR_OFF_IMPULSE, ForceMode::Impulse);
    if (door)
        Tween::RotateTo(door, {0, DOOR_OPEN_YAW, 0}, DOOR_SWING_TIME)
            .Only(TweenAxes::Y)
            .Eased(EaseType::EaseOutElastic);
    if (doorParticles)
        doorParticles->Play();
    Audio::Play("Water Blast");

    for (const Ref<SceneObject> obj : doorObjects) {
        SpawnDoorObject(obj);
        // Three things leave 2, 2.3 and 2.6 seconds after completion.
        co_await Seconds(DOOR_OBJECT_PAUSE);
    }
}
