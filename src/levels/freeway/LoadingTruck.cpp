/*
 * Keeps two separate stores of objects and empties both from the back. objsToThrow comes from the
 * scene, is frozen in OnStart and is thrown on a timer by ThrowSequence; objs fills through
 * OnTriggerEnter and AddObject, and empties through Launch when the truck is fast enough.
 * cooldownTimer gates both catching and launching, and Launch sets it back to 0, so that what has
 * just been flung out is not caught again at once. Hold and Free pair up for the load, while
 * catches are simply switched off and on.
 */
#include "levels/freeway/LoadingTruck.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "hole/FallState.h"
#include "levels/freeway/CarJoints.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(LoadingTruck,
                   FIELDS(objs, objsToThrow, throwPoint, throwForce, launchPoint, launchForce, truck, minMagThreshold,
                          cooldownTime, cooldownTimer, delayBeforeThrowSequence, timeBetweenThrow, carJoints,
                          releaseWheelConstraintsOnCam),
                   OPERATIONS(AddObject, Launch, Throw));

namespace {

constexpr const char* CATCHABLE = "bus";

void SetCollider(const SceneObject& object, bool on) {
    if (const Ref<Collider> collider = object.Get<Collider>())
        collider->SetEnabled(on);
}

/// Swallowables free a kinematic body by themselves unless they are told to hold it.
void Hold(SceneObject& object) {
    if (const Ref<FallState> fallState = object.Get<FallState>())
        fallState->Freeze();
    else if (const Ref<Rigidbody> body = object.Get<Rigidbody>())
        body->isKinematic = true;
}

Ref<Rigidbody> Free(SceneObject& object) {
    if (const Ref<FallState> fallState = object.Get<FallState>())
        fallState->Unfreeze();
    const Ref<Rigidbody> body = object.Get<Rigidbody>();
    if (body)
        body->isKinematic = false;
    return body;
}

} // namespace

void LoadingTruck::OnStart() {
    // The parent and its body have to exist, as the speed test in OnUpdate uses the body
    // unchecked.
    truck = Owner().Parent()->Get<Rigidbody>();
    std::erase_if(objsToThrow, [this](Ref<SceneObject> piece) {
        if (!piece)
            Log::Error("{}: a piece of the load is missing", Owner().Path());
        return !piece;
    });
    for (const Ref<SceneObject> piece : objsToThrow) {
        SetCollider(*piece, false);
        Hold(*piece);
    }
    StartRoutine(ThrowSequence());
}

Routine LoadingTruck::ThrowSequence() {
    co_await Seconds(delayBeforeThrowSequence);
    Log::Info("Throw sequence start");
    // With the defaults of 3 and 2 seconds, three pieces leave at about 3, 5 and 7 seconds. Throw
    // takes one off the list each time, which is what ends the loop.
    while (!objsToThrow.empty()) {
        Throw();
        co_await Seconds(timeBetweenThrow);
    }
}

void LoadingTruck::OnUpdate() {
    if (DebugControls::Key(KeyCode::H))
        Throw();
    if (carJoints && RM::cameraManager->GetIndex() >= releaseWheelConstraintsOnCam)
        carJoints->ReleaseWheelConstraints();
    // Counting from 0, nothing is caught or launched for the first cooldownTime seconds of play
    // either. The speed test compares squares, so a threshold of 4.5 means a speed above about
    // 2.1.
    if (cooldownTimer < cooldownTime)
        cooldownTimer += Time::Delta();
    else if (LengthSquared(truck->Velocity()) > minMagThreshold)
        Launch();
}

void LoadingTruck::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    const Ref<SceneObject> object = body ? Ref<SceneObject>(body->Owner()) : Ref<SceneObject>(other.Owner());
    Log::Info("{} entered truck trigger", object->Name());
    // The object is the body's owner where there is a body, so a second collider of the same bus
    // finds it in objs and does not stow it twice.
    if (cooldownTimer >= cooldownTime && std::ranges::find(objs, object) == objs.end() && object->HasTag(CATCHABLE))
        AddObject(object);
}

void LoadingTruck::AddObject(Ref<SceneObject> g) {
    Log::Info("Truck adding: {}", g->Name());
    SetCollider(*g, false);
    g->SetPosition(launchPoint->Position());
    if (const Ref<Rigidbody> body = g->Get<Rigidbody>())
        body->SetVelocity(Vec3::ZERO);
    g->SetActive(false);
    objs.push_back(g);
}

void LoadingTruck::Launch() {
    std::erase_if(objs, [](Ref<SceneObject> object) { return !object; }); // Gone while it was stowed.
    if (objs.empty())
        return;
    // Reset only once there is something to launch, so a fast truck with an empty bed stays ready
    // to catch.
    cooldownTimer = 0;
    const Ref<SceneObject> object = objs.back();
    objs.pop_back();
    object->SetActive(true);
    SetCollider(*object, true);
    StartRoutine(PushRoutine(object));
}

Routine LoadingTruck::PushRoutine(Ref<SceneObject> object) {
    co_await Seconds(LAUNCH_DELAY);
    // The object may have been destroyed during the delay, so it is checked again.
    if (const Ref<Rigidbody> body = object ? object->Get<Rigidbody>() : nullptr)
        body->AddForce(launchPoint->Forward() * launchForce, ForceMode::VelocityChange);
}

void LoadingTruck::Throw() {
    if (objsToThrow.empty())
        return;
    const Ref<SceneObject> piece = objsToThrow.back();
    objsToThrow.pop_back();
    if (!piece)
        return;
    piece->SetActive(true);
    piece->SetPosition(throwPoint->Position());
    // Freed before the push, since a kinematic body does not respond to forces.
    const Ref<Rigidbody> body = Free(*piece);
    SetCollider(*piece, true);
    if (body)
        body->AddForce(throwPoint->Forward() * throwForce, ForceMode::VelocityChange);
}
