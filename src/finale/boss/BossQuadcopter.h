#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/scene/Component.h"

#include <functional>
#include <vector>

class BossBomb;
class BossCementGun;
class BossFight;
class Launcher;
class Material;
class ParticleSystem;
class QuadcopterBehavior;
class Renderer;

/// The boss of the last fight, on top of its `QuadcopterBehavior`: the bomb runs, the ring of haywire bombs, the charge
/// and the attack with their shells and wind, the damage flash and the shake of every hit. It keeps no state of the
/// fight; `BossFight` starts its routines and decides what comes next.
class BossQuadcopter final : public Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* SFX_BOSS_BOMB_IN_HOLE = "Bomb Beep Hole";
    static constexpr float BOMBS_TIME_BETWEEN_BOMBS = 1; ///< Seconds after each dropped bomb.
    static constexpr Vector2 BOMB_LAUNCH_FORCE{10, 20};  ///< Range of a bomb's launch speed and of its spin.

    Ref<SceneObject> upgradeGear;                    ///< Worn after the upgrade.
    std::vector<Ref<SceneObject>> bossBombPositions; ///< Hover targets of the bomb runs.
    Ref<SceneObject> bombTemplate;                   ///< A `BossBomb`, switched off at the start.
    std::vector<float> bombScales{1.0f, 3.0f, 0.5f}; ///< Index 0 is the bomb that can be thrown back.
    int numBombPositionsPerRoutine = 3;              ///< Before any hit; each hit adds one.
    int numBombsPerPosition = 1;
    Ref<Launcher> bombLauncher;
    Ref<ParticleSystem> bombInHoleParticles; ///< The beep marker over the hole.
    int numHaywireBombs = 8;
    float haywireBombDelay = 0.5f;            ///< Seconds after each haywire bomb.
    float chargeTime = 4;                     ///< Seconds.
    std::vector<Ref<Renderer>> windCylinders; ///< Cylinder 0 shows only in the outward wind.
    Ref<SceneObject> chargePosition;          ///< Hover target of the charge, raised as it fills.
    float chargeMaxHeight = 4;
    Ref<Renderer> chargeShellRenderer;
    float attackTime = 3; ///< Seconds.
    Ref<BossCementGun> cementGun;
    Ref<ParticleSystem> destructionParticles;
    Ref<Renderer> damageShellRenderer;

    Ref<BossFight> GetBossFight() const { return _bossFight; }
    /// A launched bomb has touched the boss.
    void OnBombHit();
    void OnTakeDamage();
    void SetDestroyed(bool destroyed);
    void SetUpgraded(bool upgraded);
    void SetChargeShellAmount(float t);
    void SetDamageShellAmount(float t);
    void SetWindEffects(float t, bool intake);
    float GetChargeShellAmount() const { return _chargeShell; }
    float GetDamageShellAmount() const { return _damageShell; }

    /// Flies over the positions, drops bombs, and calls back once each has exploded or lies in the hole.
    void PlayBombRoutine(Action onComplete);
    void CancelBombRoutine();
    Ref<BossBomb> LaunchBomb(float scale, Action onExplode, bool haywire);
    void OnBombCollectedInHole();
    void OnBombRemovedFromHole();
    void OnUsableBombCleared() { _waitingForUsableBombsCleared = false; }
    bool GetWaitingForUsableBombsCleared() const { return _waitingForUsableBombsCleared; }
    bool GetBombRoutineRunning() const { return bool(_bombRoutine); }
    bool GetBombInHoleBeeping() const { return bool(_bombInHoleRoutine); }

    // Routines that the director runs on itself.
    Routine ChargeRoutine(float delay);
    Routine UnChargeRoutine();
    Routine AttackRoutine();
    Routine UnAttackRoutine();
    Routine BombHaywireRoutine(Ref<SceneObject> haywirePosition);
    Routine BossShakePosition(float intensity, float speed, float time, bool unfreezeOnComplete);
    Routine SetWindFXRoutine(bool on, bool intake);
    Routine DamageShellRoutine();

private:
    void OnStart() override;
    Routine BombRoutine(Action onComplete);
    Routine BombInHoleRoutine();
    int NextBombPosition(int last) const;
    int NextBombScale(int position, bool spawnedUsableBomb) const;
    static void SetShell(const Ref<Renderer>& shell, float t);

    Ref<BossFight> _bossFight;
    Ref<QuadcopterBehavior> _q;
    Vector3 _chargeStartPosition{};
    bool _waitingForUsableBombsCleared = false;
    float _chargeShell = 0, _damageShell = 0;
    RoutineHandle _bombRoutine, _bombInHoleRoutine, _damageShellRoutine;
};

/// Keeps a light over the hole at the light's own height, gliding on a spring.
class SpotlightFollowHole final : public Component {
public:
    SpringVector3 movementSpring;
    Vector3 offset{};

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector3 _startpos{};
};
