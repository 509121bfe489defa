#pragma once

#include "platform/scene/Component.h"

#include <vector>

class CarJoints;
class Rigidbody;

/// The loading truck's bed, on a child of the truck. It throws its load out piece by piece; it catches what is tagged
/// "bus" that lands in it, and flings that out again, the last caught first, whenever the truck goes fast.
class LoadingTruck final : public Component {
public:
    std::vector<Ref<SceneObject>> objs;        ///< Caught, and kept switched off.
    std::vector<Ref<SceneObject>> objsToThrow; ///< The load; the last goes first.
    Ref<SceneObject> throwPoint;               ///< Throws go along its forward.
    float throwForce = 0;                      ///< Units a second.
    Ref<SceneObject> launchPoint;              ///< Where catches are kept; launches go along its forward.
    float launchForce = 3;                     ///< Units a second.
    Ref<Rigidbody> truck;                      ///< The parent's.
    float minMagThreshold = 4.5f;              ///< Squared speed above which it flings a catch out.
    float cooldownTime = 2;                    ///< Seconds after a launch with no catching or launching.
    float cooldownTimer = 0;                   ///< Seconds since the last launch, counted up to `cooldownTime`.
    float delayBeforeThrowSequence = 3;        ///< Seconds.
    float timeBetweenThrow = 2;                ///< Seconds.
    Ref<CarJoints> carJoints;
    int releaseWheelConstraintsOnCam = 1; ///< The shot from which its wheels are free.

    /// Stows it away, switched off.
    void AddObject(Ref<SceneObject> g);
    void Launch();
    void Throw();

private:
    static constexpr float LAUNCH_DELAY = 0.1f; ///< Seconds from coming back into play to the push.

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Routine ThrowSequence();
    Routine PushRoutine(Ref<SceneObject> object);
};
