#pragma once

#include "platform/scene/Component.h"

#include <vector>

class HingeJoint;
class Rigidbody;

/// Otis's hanging house. Anything swallowable that hits it bursts the door, and out come the things kept inside.
class OtisHouse final : public Component {
public:
    bool isHanging = true; ///< Only recorded.
    bool isDoorOpen = false;
    Ref<Rigidbody> door;
    Ref<HingeJoint> hinge;                     ///< The door's, with limits.
    float hingeMax = -120;                     ///< Degrees: the lower limit once the door has burst.
    Ref<SceneObject> launchPoint;              ///< Things leave along its up.
    float launchForce = 0;                     ///< Units a second.
    std::vector<Ref<SceneObject>> launchItems; ///< Swallowables with bodies, hidden until they are thrown.
    float firstLaunchForce = 0;    ///< Units a second: the first thing is flung clear of the rest. 0 for `launchForce`.
    float openDoorForce = 5;       ///< Units a second.
    float timeBeforeLaunch = 0.2f; ///< Seconds.
    float timeBetweenLaunch = 0.15f; ///< Seconds.

    void SetHanging(bool state) { isHanging = state; }
    /// Also when it is open already: the things inside are thrown again.
    void OpenDoor();

private:
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;

    Routine LaunchRoutine();
};
