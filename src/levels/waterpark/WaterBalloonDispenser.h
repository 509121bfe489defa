#pragma once

#include "core/motion/SpringFloat.h"
#include "core/motion/SpringVector3.h"
#include "hole/falling/FallStateTracker.h"
#include "platform/scene/Component.h"

class FallState;
class Launcher;
class ParticleSystem;

/// A crank machine: whatever swallowable drops into its hopper turns the crank and, while fewer than `maxBalloons` are
/// about, sends out a water balloon. It stands fixed until `log` is swallowed; moved from its place after that, it
/// breaks open into pools.
class WaterBalloonDispenser final : public Component {
public:
    Ref<SceneObject> balloonPrefab;          ///< A template, or a hidden object.
    Ref<SceneObject> crank;                  ///< Turned about its local z. It, the rack and the hatch are optional.
    SpringFloat crankSpinSpring;             ///< Degrees.
    Ref<SceneObject> balloonInventoryHolder; ///< The rack, turned a little at each balloon.
    Vector2 balloonInventoryHolderSpinAmount{90, 220}; ///< Degrees of yaw.
    Ref<SceneObject> door;                             ///< The hatch over the outlet.
    float doorUpHeight = 0.5f;                         ///< How far it rises to open.
    Vector2 crankSpinAmount{130, 220};                 ///< Degrees for each thing in the hopper.
    Ref<Launcher> balloonLauncher;
    Vector2 balloonLaunchForce{3, 4};         ///< Speeds.
    Ref<FallState> dispenserFallState;        ///< The machine itself.
    float dispenserBreakDistance = 0.2f;      ///< How far it may be moved, once freed, before it breaks.
    Ref<SceneObject> brokenWaterVolumes;      ///< Shown when it breaks.
    Ref<ParticleSystem> brokenWaterParticles; ///< Optional.
    float breakExplosionForce = 0;            ///< A speed, away from the pools.
    int maxBalloons = 5;                      ///< Alive at once; the hatch shuts at this many.
    Ref<FallState> log;                       ///< Swallowing it frees the machine.

    void SpinCrank();
    void TryDispenseBalloon();
    void MakeDispenserCollectible();
    void OnBreak();

    bool GetIsBroken() const { return isBroken; }
    int GetBalloonCount() const { return balloonTracker.GetCount(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void TurnCrank();
    void MoveHatch();

    SpringVector3 _doorPos{20, 0.8f};
    Vector3 _doorStartPos{}, _doorEndPos{}; ///< Local.
    Vector3 dispenserStartPosition{};
    bool isBroken = false;
    FallStateTracker balloonTracker{true, false};
};
