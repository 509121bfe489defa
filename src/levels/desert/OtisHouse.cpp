/*
 * A hit by something with a `FallState` bursts the door once, and a routine then throws out the
 * hidden items one after another. The items are hidden at the start and shown only as they leave.
 */
#include "levels/desert/OtisHouse.h"

#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(OtisHouse,
                   FIELDS(isHanging, isDoorOpen, door, hinge, hingeMax, launchPoint, launchForce, launchItems,
                          firstLaunchForce, openDoorForce, timeBeforeLaunch, timeBetweenLaunch),
                   OPERATIONS(SetHanging, OpenDoor));

void OtisHouse::OnStart() {
    for (const Ref<SceneObject> item : launchItems)
        if (item)
            item->SetActive(false);
}

void OtisHouse::OnContactEnter(const Contact& contact) {
    const Ref<Rigidbody> body = contact.other.AttachedBody();
    // Contacts without a body, or whose body has no `FallState`, do not open the door.
    if (!body || !body->Get<FallState>())
        return;
    Log::Info("got hit by object");
    if (!isDoorOpen)
        OpenDoor();
}

void OtisHouse::OpenDoor() {
    // Set before anything else, so later hits no longer get here; only a direct call repeats the
    // throw.
    isDoorOpen = true;
    Audio::Play("Metal Break");
    // Moves the hinge's lower limit, giving the door room to swing before it is pushed.
    hinge->minAngle = hingeMax;
    door->AddForce(launchPoint->Up() * openDoorForce, ForceMode::VelocityChange);
    StartRoutine(LaunchRoutine());
}

Routine OtisHouse::LaunchRoutine() {
    co_await Seconds(timeBeforeLaunch);
    for (const Ref<SceneObject> item : launchItems) {
        const Ref<Rigidbody> body = item ? item->Get<Rigidbody>() : nullptr;
        if (!body) {
            Log::Error("{}: a thing to throw out is missing, or has no body", Owner().Path());
            // Skips the wait as well, so a missing item leaves no gap between its neighbours.
            continue;
        }
        // Compared with the front entry itself: if that one is missing, no other item takes over
        // its special speed.
        const bool first = item == launchItems.front();
        item->SetActive(true);
        // Puts the item at the launch point whatever its present place, so a repeated throw also
        // starts from there.
        item->SetPose(launchPoint->Position(), Random::Rotation());
        body->AddForce(launchPoint->Up() * (first && firstLaunchForce > 0 ? firstLaunchForce : launchForce),
                       ForceMode::VelocityChange);
        co_await Seconds(timeBetweenLaunch);
    }
    Log::Info("Done launching");
}
