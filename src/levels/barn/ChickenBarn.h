#pragma once

#include "platform/scene/Component.h"

class GameObjectPool;
class IndicatorLight;
class Launcher;
class ParticleSystem;

/// The barn. Its door follows the level until a chicken gets in; then it shoots eggs out of its hatch while the hole is
/// small, one of them at a time an egg that the hole may throw back. An egg on the egg lever flips the lamps, shuts
/// the hatch and slows the eggs. It shoots until its launcher has itself been swallowed.
class ChickenBarn final : public Component {
public:
    Ref<SceneObject> door;      ///< Turned about its local x; its collider goes once a chicken is in.
    bool doorOpenState = false; ///< Whether it should stand open while the level plays.
    float doorGoalRot = 0;      ///< Degrees.
    float doorOpenRot = 22;     ///< Degrees.
    float doorClosedRot = 86;   ///< Degrees.
    Ref<SceneObject> lever;     ///< Beside the door, turned about its local z.
    float leverGoalRot = 0;     ///< Degrees.
    float leverOpenRot = -35;   ///< Degrees, with the door open.
    float leverClosedRot = 40;  ///< Degrees, with the door shut; also the egg lever's when hit.
    float doorOpenSpeed = 6;    ///< Share of the way a second; the lever goes twice as fast.
    Ref<SceneObject> eggLever;  ///< Turned about its local z when hit.
    Ref<IndicatorLight> bottomLight, topLight;
    Ref<SceneObject> eggDoor; ///< The hatch. Shut, it is turned 90 degrees about its up from how it was placed.
    Ref<ParticleSystem> eggDoorParticles; ///< While the hatch is open.
    bool collectedChicken = false;
    Ref<SceneObject> collectedChickenPos;               ///< Where the chicken that got in goes.
    float tweenToPosTime = 1;                           ///< Seconds.
    Ref<Launcher> eggLauncher;                          ///< Swallowable; the eggs stop once it is down the hole.
    Ref<GameObjectPool> eggPool;                        ///< Each egg is a crate with a fall state.
    float eggLaunchForceMin = 2, eggLaunchForceMax = 4; ///< Units a second.
    float timeBetweenEggMin = 0.5f;                     ///< Seconds, before the egg lever is hit.
    float timeBetweenEggMax = 1;                        ///< Seconds, after.
    float currentTimeBetweenEgg = 0.5f;
    int numberOfEggsToSpawn = 12;     ///< Eggs launched after this many more are empty: the first 13 hold something.
    float maxHoleScaleForEggs = 2.5f; ///< Eggs come only while the hole is smaller.

    void SetDoor(bool open) { doorOpenState = open; }
    void OnEggLeverTrigger();
    /// Once the egg to throw back has broken, the next one out may be thrown.
    void OnEggBroken(Ref<SceneObject> egg);

    Ref<SceneObject> GetCatapultableEgg() const { return _catapultableEgg; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void SwingDoorAndLever();
    Routine EggSequenceRoutine(Ref<SceneObject> chicken);
    void OpenHatch();
    Routine CloseHatchRoutine();
    bool LauncherSwallowed() const;
    /// The egg to throw has gone without breaking, has come to rest on something high, such as the barn's roof, or has
    /// lain out of the hole for long enough to have been lost from sight: the next one out takes its place.
    bool CatapultableEggIsLost();
    /// The pool's next egg. With every other egg in play, an egg to throw that lies lost goes back into the hatch for
    /// it: else none could be thrown again.
    Ref<SceneObject> NextEgg();
    void ShootEgg(SceneObject& egg);

    Ref<SceneObject> _catapultableEgg;
    float _catapultableEggRestingSince = -1; ///< Game seconds; below 0 while it is not lying still out of the hole.
    int _eggCount = 0;
};
