#pragma once

#include "platform/math/Shapes.h"
#include "platform/scene/StateMachine.h"

class Animator;
class BossQuadcopter;
class GameCutscene;
class NuvDelivery;
class NuvDialogBlock;
class ParticleSystem;
class QuadcopterBehavior;
class Spline;
class TeleportHole;

/// The director of the boss fight. Before the upgrade the boss goes round cement, bombs, charge and attack; a bomb that
/// the player swallows and throws back at it is a hit, and three hits defeat it. Then it flies off, comes back upgraded
/// and only charges and attacks, until the player hacks it: it goes haywire and drops a ring of bombs, which thrown
/// back finish it. The twelfth attack that lands ends the game. The scene's events call the `Start` and `On` entry
/// points; the tornado that follows the explosion ends the level.
class BossFight final : public Component {
public:
    enum class States {
        Hidden,
        Intro,
        Cement,
        Bombs,
        Charge,
        Attack,
        Damaged,
        Upgrade,
        Hacking,
        Haywire,
        Explode,
        GameOver
    };

    static constexpr const char* ANIM_ATTACK_BOOL = "Attacking";

    bool debugMode = true; ///< Allows the developer window, in a debug build only.
    int bossMaxHealth = 100;
    int _bombHitDamage = 40;           ///< Taken by a hit outside the haywire phase.
    int playerHitsBeforeGameOver = 12; ///< The attack that lands this many times ends the game.
    float _upgradeDelayTime = 1.5f;    ///< Seconds before the first charge after the upgrade rises.
    Ref<SceneObject> bossQuadcopter;   ///< With its `QuadcopterBehavior` and `BossQuadcopter`.
    Ref<GameCutscene> introCutscene, bossBombCutscene, damagedCutscene, bossAttackCutscene, gameOverCutscene;
    Ref<SceneObject> bossIntroPosition, bossBombPosition, bossAttackPosition, bossCementPosition,
        bossCementBlockLaunchPosition;
    Ref<Animator> balloonAnimator;     ///< Its bool "Attacking" is true while an attack plays.
    Ref<NuvDelivery> gameOverDelivery; ///< Played at the first game over of a save.
    Rect windowRect{20, 20, 120, 50};

    // The upgrade and the finale
    Ref<GameCutscene> upgradeDefeatedCutscene, upgradeLeaveCutscene, upgradeEnterCutscene;
    Ref<SceneObject> upgradeLeavePosition, upgradeEnterPosition;
    Ref<Spline> upgradeLeavePath; ///< Flown off along, and back along it reversed.
    Ref<NuvDialogBlock> upgradeLeaveConversation, upgradeEnterConversation;
    Ref<SceneObject> raccoonHackerObject; ///< Shown at the end of the upgrade.
    Ref<ParticleSystem> hackEffectParticles, hackAlertParticles;
    Ref<SceneObject> bossHaywirePosition; ///< Turned by the haywire ring as it drops its bombs.
    Ref<GameCutscene> explodeCutscene;
    Ref<ParticleSystem> explodeFinalParticles;
    Ref<TeleportHole> _teleportAfterExplode;

    void StartBossFight();
    void OnBossHackStart();
    void OnBossHackComplete();
    void OnBossExplode();
    /// One hit on the boss, from a bomb thrown back at it.
    void OnBossDamaged();
    /// Every bomb still out in the arena goes off; those in the hole stay.
    void DestroyActiveBombs();
    int GetTimesBossHit() const { return _timesBossHit; }
    int GetMaxHitsRequiredToDefeat() const { return _bombHitDamage == 0 ? 0 : bossMaxHealth / _bombHitDamage; }

    std::optional<States> GetState() const { return fsm.Current(); }
    int GetBossCurrentHealth() const { return _bossCurrentHealth; }
    int GetTimesPlayerHit() const { return _timesPlayerHit; }
    bool GetAfterUpgrade() const { return _afterUpgrade; }
    bool GetCompletedWithoutDamage() const { return _completedWithoutDamage; }

    // The states, bound by name.
    Routine Hidden_Enter();
    void Hidden_Exit();
    Routine Intro_Enter();
    void Intro_Exit();
    Routine Cement_Enter();
    void Cement_Finally();
    Routine Bombs_Enter();
    void Bombs_Finally();
    Routine Charge_Enter();
    void Charge_Finally();
    Routine Attack_Enter();
    void Attack_Finally();
    Routine Damaged_Enter();
    Routine Upgrade_Enter();
    void Upgrade_Finally();
    void Hacking_Enter();
    Routine Haywire_Enter();
    Routine Explode_Enter();
    Routine GameOver_Enter();

    Routine HowlRoutine();
    Routine CementBlockRoutine();
    Routine BossExplodeRoutine();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPanels() override;

    bool IgnoresHits() const;
    void TakeHaywireHit();
    Routine Converse(Ref<NuvDialogBlock> block);
    void EaseActionLines(float t);
    void SetAttacking(bool attacking);
    void WarnOfUnreachableHaywire() const;

    StateMachine<States> fsm{*this};
    Ref<QuadcopterBehavior> _q;
    Ref<BossQuadcopter> _bossQ;
    int _bossCurrentHealth = 0;
    int _timesBossHit = 0;
    bool _afterUpgrade = false;
    bool _hasHowledSinceLastHit = false;
    int _timesPlayerHit = 0;
    bool _completedWithoutDamage = false;
    bool _usedUpgradeDelay = false;
    bool _bombsPending = false;
    bool _debugWindowMinimized = true;
    RoutineHandle _haywireDamagedShake, _bossChargeRoutine, _crosshairRoutine, _howlRoutine, _cementBlockRoutine,
        _actionLines;
};
