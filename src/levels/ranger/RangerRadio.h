#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Animator;
class FallState;
class GameCutscene;
class ParticleSystem;
class RangerDangerSpot;

/// The ranger's danger meter: it rises with every alarm, sinks by itself, and breaks down when it runs over.
/// The breakdown blows the station off its rock and moves the level on to its next shot.
class RangerRadio final : public Component {
public:
    // The meter

    int dangerLevel = 1;                ///< Where the meter starts, from `minDangerLevel` to `maxDangerLevel`.
    int minDangerLevel = 0;             ///< It sinks only while it is above this.
    int maxDangerLevel = 10;            ///< Rising past this breaks the radio down.
    float deescalationTime = 1;         ///< Seconds for each level down.
    float timer = 0;                    ///< Seconds until the next level down.
    float escalationTime = 0.2f;        ///< Seconds for each level up.
    float freezeAfterDangerTime = 0.5f; ///< Seconds.

    Ref<SceneObject> snakeIndicator;     ///< Placed at notch 0. It slides along its parent's +z.
    float snakeIndicatorNotchWidth = 1;  ///< Local units the indicator moves for each danger level.
    float snakeIndicatorEaseTime = 0.6f; ///< Seconds.

    // An alarm

    Ref<GameCutscene> dangerCutscene;
    float dangerCutscenePredelay = 0.8f; ///< Seconds before the cutscene,
    float dangerCutsceneDelay = 1;       ///< then before the ranger calls it in,
    float dangerCutsceneSignDelay = 1;   ///< then before the meter moves.
    Ref<Animator> owlAnimator, towerAnimator, rangerAnimator;

    // The breakdown

    Ref<GameCutscene> breakdownCutscene;
    float breakdownBuildupTime = 2;      ///< Seconds of rattling.
    float breakdownAnimationTime = 0.4f; ///< Seconds between the sparks and the blast.
    Ref<ParticleSystem> sparkParticles, smokeParticles, explosionParticles, waterExplosionParticles;
    std::vector<Ref<FallState>> snakesToLaunch;  ///< Hidden until then. Each one's parent carries its `Snake`.
    std::vector<Ref<FallState>> objectsToLaunch; ///< Each snake flies the way of the object with its index.
    Ref<SceneObject> rockBase;                   ///< Everything flies away from here.
    float launchForce = 8;                       ///< A speed.
    float snakeLaunchForce = 10;                 ///< Likewise.
    std::vector<Ref<RangerDangerSpot>> dangerSpots;

    /// One that comes during another's cutscene waits its turn.
    void OnDangerEvent(int dangerPoints);
    void OnExceedMaxDangerLevel();
    /// Slides the indicator to that notch, which may lie beyond the last.
    void SetDangerLevelSign(int level);

private:
    void OnStart() override;
    void OnUpdate() override;

    void Sink();
    /// Shakes the indicator forwards from `origin`, by up to `reach` notches.
    void Tremble(Vector3 origin, float reach, float frequency, float amount) const;
    Routine DangerRoutine(int targetLevel);
    void ServeLatestQueuedEvent();

    Routine BreakdownRoutine();
    void BeginBreakdown();
    Routine RattleIndicator();
    void Explode();
    void MoveOn();
    Vector3 AwayFromRock(const FallState& thing) const;

    std::vector<int> _dangerEventQueue;
    Vector3 _snakeIndicatorStartPos{}, _snakeIndicatorTargetPos{};
    bool _isFrozen = false;
    bool _exceededMaxDangerLevel = false;
    bool _rangerHasMoved = false;
    RoutineHandle _dangerRoutine;
    RoutineHandle _snakeIndicatorMoveRoutine;
};
