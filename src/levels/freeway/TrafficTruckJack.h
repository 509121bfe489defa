#pragma once

#include "platform/scene/Component.h"

class Animator;
class Launcher;

/// The jack under the frittle truck. When the hole knocks it down, the truck tips over and sprays its load, and last
/// of all its hero frittle.
class TrafficTruckJack final : public Component {
public:
    Ref<Animator> truckAnimator; ///< With the trigger "Fall"; its fall calls `OnFallAnimationEvent`.
    Ref<SceneObject> jack;
    float jackStartHeight = 0; ///< Taken from the jack's world height at start.
    Ref<Launcher> contentsLauncher;
    Ref<SceneObject> objectToLaunch; ///< Copied under its own parent.
    int numToLaunch = 0;
    Vector2 timeBetweenLaunch{}; ///< Seconds, least and most.
    Vector2 launchForce{};       ///< Units a second, least and most.
    Ref<SceneObject> heroFrittle;
    bool _jackHasFallen = false;

    /// Tips the truck, whatever the jack is doing.
    void OnJackFall();
    void OnFallAnimationEvent();
    void LaunchHeroFrittle();

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine FallRoutine();
};
