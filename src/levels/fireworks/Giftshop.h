#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// The fireworks shop. It shuts its door on a hole that comes near, and while the hole keeps away it tosses out one
/// firework at a time. Told of the big collection, it waits for the hole to burn, shakes the world and wins.
class Giftshop final : public Component {
public:
    static constexpr float BIGFIREWORKS_DELAY = 6; ///< Seconds of shaking before the win.

    Ref<SceneObject> door;     ///< Turned about its local x.
    float doorClosedRot = 0;   ///< Degrees.
    float doorOpenRot = 90;    ///< Degrees.
    float doorGoalRot = 0;     ///< Degrees.
    float closedRadius = 3;    ///< The hole's distance that shuts the door.
    bool open = true;          ///< True while the hole is within `closedRadius`, and so the door is shut.
    Ref<SceneObject> firework; ///< A template, tossed with its own rotation.
    Ref<SceneObject> lastFirework;
    Ref<SceneObject> fireworkSpawnPoint; ///< Tosses go along its up.
    float fireworkSpawnForce = 2;        ///< Units a second.
    Ref<ParticleSystem> fireParticles;   ///< The match's flame; optional.
    Ref<SceneObject> matchArm;           ///< Turned about its local z.
    float matchArmRotation = -90;        ///< Degrees, raised.
    float nextFireworkTimer = 0;
    float nextFireworkTime = 1;        ///< Seconds between tosses.
    int stopSpawningOnCameraIndex = 3; ///< From this shot of the level's list on, counted from 0, it spawns no more.
    Vector3 targetMatchRot{};          ///< The arm's goal, in Euler degrees.

    /// The big collection: the win comes once the hole has burned for a while.
    void OnCollect();
    void TossFirework();
    Routine PlayMatch();

private:
    void OnUpdate() override;

    void FollowHole();
    void KeepTossing();
    void SwingArm();
    Routine BigFireworksRoutine();

    RoutineHandle _bigFireworks;
};
