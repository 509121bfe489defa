/*
 * Runs the boss fight as a chain of states on `fsm`. Most phases are an Enter coroutine that plays
 * its cutscenes, moves the drone and picks the next state as its last step, while the Finally
 * methods undo what a phase may leave running. Cement, bombs, charge and attack repeat until a hit
 * brings Damaged. When the health is used up, the upgrade refills it and leaves only charge and
 * attack in the loop. The hack, reported from outside, leads to the haywire phase, whose hits lead
 * to the explosion. Hit counts and flags shared by the phases decide the branches.
 */
#include "finale/boss/BossFight.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/flow/SceneManager.h"
#include "core/level/Game.h"
#include "core/motion/VrinEasing.h"
#include "core/save/DataManager.h"
#include "core/services/NuvAchievements.h"
#include "core/services/NuvRumbleManager.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "finale/boss/BossBomb.h"
#include "finale/boss/BossCementGun.h"
#include "finale/boss/BossQuadcopter.h"
#include "finale/tornado/Tornado.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleMovement.h"
#include "hole/TeleportHole.h"
#include "hole/substances/HoleSubstanceManager.h"
#include "interface/effects/NuvOverlayManager.h"
#include "interface/hud/NuvStatusBars.h"
#include "interface/hud/NuvStatusBarsManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/geometry/Spline.h"
#include "platform/panels/Panel.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/sound/MusicManager.h"
#include "props/drones/QuadcopterBehavior.h"

#include <cmath>

REGISTER_COMPONENT(BossFight,
                   FIELDS(debugMode, bossMaxHealth, _bombHitDamage, playerHitsBeforeGameOver, _upgradeDelayTime,
                          bossQuadcopter, introCutscene, bossBombCutscene, damagedCutscene, bossAttackCutscene,
                          gameOverCutscene, bossIntroPosition, bossBombPosition, bossAttackPosition, bossCementPosition,
                          bossCementBlockLaunchPosition, balloonAnimator, gameOverDelivery, windowRect,
                          upgradeDefeatedCutscene, upgradeLeaveCutscene, upgradeEnterCutscene, upgradeLeavePosition,
                          upgradeEnterPosition, upgradeLeavePath, upgradeLeaveConversation, upgradeEnterConversation,
                          raccoonHackerObject, hackEffectParticles, hackAlertParticles, bossHaywirePosition,
                          explodeCutscene, explodeFinalParticles, _teleportAfterExplode),
                   OPERATIONS(StartBossFight, OnBossHackStart, OnBossHackComplete, OnBossExplode, OnBossDamaged,
                              DestroyActiveBombs, Hidden_Enter, Hidden_Exit, Intro_Enter, Intro_Exit, Cement_Enter,
                              Cement_Finally, Bombs_Enter, Bombs_Finally, Charge_Enter, Charge_Finally, Attack_Enter,
                              Attack_Finally, Damaged_Enter, Upgrade_Enter, Upgrade_Finally, Hacking_Enter,
                              Haywire_Enter, Explode_Enter, GameOver_Enter));

namespace {

using Travel = QuadcopterBehavior::TravelType;
using Bar = NuvStatusBarsManager::Type;

constexpr const char* MUSIC = "mus_boss";
constexpr const char* SFX_FLYING_LOOP = "Boss Flying Loop";
constexpr const char* SFX_INTRO = "Boss Intro";
constexpr const char* SFX_HOWL = "Boss Howl";
constexpr const char* SFX_BLOCK_GUN_LOOP = "Boss Cement Block Gun Loop";
constexpr const char* SFX_CHARGE_UP = "Boss Charge Up";
constexpr const char* SFX_FALL = "Character Fall";
constexpr const char* SFX_DAMAGED = "Boss Damaged";
constexpr const char* SFX_DEFEATED_LOOP = "Boss Defeated Loop";
constexpr const char* SFX_HACKED = "Boss Hacked";
constexpr const char* SFX_HACKED_LOOP = "Boss Hacked Loop";
constexpr const char* SFX_DESTRUCTION_LOOP = "Boss Destruction Loop";
constexpr const char* SFX_EXPLODE = "Boss Explode";
constexpr const char* FLAWLESS = "FLAWLESS_BOSS_FIGHT";

// Indices handed to `GoToCamera`. The arena shot serves the cement and bomb phases and returns
// after the explosion.
constexpr int SHOT_ARENA = 0, SHOT_CHARGE = 2, SHOT_HAYWIRE = 3;

// Seconds, forces and rumbles of the phases.
constexpr float BAR_SHOW_DELAY = 0.8f, BAR_SHOW_TIME = 1;
// Much shorter than the bar times of an ordinary hit, as haywire hits do not stop the fight for a
// damage phase.
constexpr float HAYWIRE_BAR_DELAY = 0.025f, HAYWIRE_BAR_TIME = 0.4f;
constexpr float PLAYER_BAR_DELAY = 1, PLAYER_BAR_TIME = 1;
// Used both for the shake and for the wait in `Damaged_Enter`, so the drone stops shaking as the
// phase ends.
constexpr float DAMAGE_SECONDS = 2.5f;
constexpr float HIT_SHAKE = 1.8f, HIT_SHAKE_SPEED = 32, HAYWIRE_SHAKE_SECONDS = 1;
constexpr float HOWL_SHAKE = 3, HOWL_SHAKE_SPEED = 60;
constexpr float LINES_SECONDS = 0.35f;
constexpr float BLOCK_SHAKE = 8, BLOCK_SHAKE_KICK = 0.1f, BLOCK_SHAKE_IN = 1, BLOCK_SHAKE_OUT = 0.3f;
constexpr float BLOCK_HOWL_SECONDS = 1, BLOCK_GUN_SECONDS = 2, BLOCK_AFTER_SECONDS = 0.5f;
constexpr float FLYING_LOOP_FADE = 0.5f;
constexpr float TELEPORT_SECONDS = 1;
constexpr float GAME_OVER_SECONDS = 2;
constexpr float INTRO_RUMBLE = 0.35f, HOWL_RUMBLE = 0.4f, HOWL_RUMBLE_SECONDS = 0.66f, CHARGE_RUMBLE = 0.3f,
                ATTACK_RUMBLE = 0.4f, BIG_RUMBLE = 0.5f, BIG_RUMBLE_SECONDS = 2;
// The blast's rumble lasts as long as `BLAST_TO_BREAK`, so the last rumble takes over just as it
// runs out. The blast's shake lasts twice that, and the drone breaks halfway through it.
constexpr float FINAL_SHAKE = 2, FINAL_SHAKE_SECONDS = 1, BLAST_SHAKE = 5, BLAST_SHAKE_SECONDS = 0.5f;
constexpr float FINAL_RUMBLE = 0.3f, BLAST_RUMBLE = 0.65f, BLAST_RUMBLE_SECONDS = 0.25f, LAST_RUMBLE = 1,
                LAST_RUMBLE_SECONDS = 0.6f;
constexpr float BLAST_TO_BREAK = 0.25f; ///< Seconds from the bang to the drone's breaking apart.
constexpr float DEBUG_WINDOW_OPEN = 300, DEBUG_WINDOW_SHUT = 50;

Ref<NuvStatusBars> GetBar(Bar type) {
    return RM::nuvStatusBars->GetBar(type);
}

/// A cutscene that has already ended would hand the camera and the hole back a second time.
void StopIfPlaying(const Ref<GameCutscene>& cutscene) {
    if (cutscene->GetIsPlaying())
        cutscene->OnStop();
}

/// Plays a cutscene and waits for its end. One that another cutscene cuts short ends the wait too, so that the fight
/// goes on rather than wait for ever.
Routine PlayAndWait(Ref<GameCutscene> cutscene) {
    // The flag is shared because the callback may outlive this coroutine: if the routine is
    // stopped midway, the callback still holds a valid bool to write to.
    const auto playing = std::make_shared<bool>(true);
    cutscene->OnPlay([playing] { *playing = false; });
    while (*playing && cutscene->GetIsPlaying())
        co_await NextFrame();
}

} // namespace

void BossFight::OnCreate() {
    // Both components are looked up once here and used without a check throughout the fight, so
    // `bossQuadcopter` must be set and must carry them.
    _q = bossQuadcopter->Get<QuadcopterBehavior>();
    _bossQ = bossQuadcopter->Get<BossQuadcopter>();
    _afterUpgrade = false;
    if (raccoonHackerObject)
        raccoonHackerObject->SetActive(false);
    fsm.ChangeState(States::Hidden);
}

void BossFight::OnStart() {
    WarnOfUnreachableHaywire();
}

void BossFight::WarnOfUnreachableHaywire() const {
    // The haywire ring is all the player is given to finish the boss, so its hits must add up to the whole health.
    const int bombs = _bossQ->numHaywireBombs;
    // The count is tested first, so the division never sees zero. The share is rounded the same
    // way as in `TakeHaywireHit`: 100 health and 6 bombs give 17 a hit, 102 in all, which is
    // enough, while 7 bombs give 14 a hit, only 98, and log the warning.
    if (bombs <= 0 ||
        bombs * static_cast<int>(std::nearbyint(static_cast<float>(bossMaxHealth) / bombs)) < bossMaxHealth)
        Log::Warning("{}: {} haywire bombs cannot take the boss's {} health to 0", Owner().Path(), bombs,
                     bossMaxHealth);
}

// Entry points

void BossFight::StartBossFight() {
    fsm.ChangeState(States::Intro);
}

void BossFight::OnBossHackStart() {
    fsm.ChangeState(States::Hacking, StateChange::Overwrite);
}

void BossFight::OnBossHackComplete() {
    fsm.ChangeState(States::Haywire);
}

// Starts a routine beside the current state rather than changing state, so `Explode_Enter` can go
// on waiting for its cutscene while the drone blows up.
void BossFight::OnBossExplode() {
    StartRoutine(BossExplodeRoutine());
}

bool BossFight::IgnoresHits() const {
    // A hit there would replay the upgrade, revive the wreck, cancel the loss or break off the hack.
    switch (fsm.Current().value_or(States::Hidden)) {
    case States::Hidden:
    case States::Upgrade:
    case States::Hacking:
    case States::Explode:
    case States::GameOver: return true;
    default: return false;
    }
}

// A haywire hit is taken without leaving the state, since the ring of bombs is still being played
// out. Elsewhere a hit breaks off the phase at once and moves to Damaged.
void BossFight::OnBossDamaged() {
    if (IgnoresHits())
        return;
    if (fsm.Current() == States::Haywire)
        TakeHaywireHit();
    else
        fsm.ChangeState(States::Damaged, StateChange::Overwrite);
}

void BossFight::TakeHaywireHit() {
    _bossQ->OnTakeDamage();
    // One hit takes an equal share of the full health, rounded to a whole number. With 100 health
    // and 6 bombs that is 17, so the health runs 83, 66, 49, 32, 15, -2. It can pass below zero,
    // which is why the end is tested with `> 0` and not with equality.
    _bossCurrentHealth -= static_cast<int>(
        std::nearbyint(static_cast<float>(bossMaxHealth) / static_cast<float>(_bossQ->numHaywireBombs)));
    GetBar(Bar::BossHP)
        ->ChangeBossFightBarAmount(static_cast<float>(_bossCurrentHealth) / bossMaxHealth, HAYWIRE_BAR_DELAY,
                                   HAYWIRE_BAR_TIME);
    // Hits can follow each other within the length of a shake. The old one is stopped first so
    // that two shakes never move the drone together.
    _haywireDamagedShake.Stop();
    _haywireDamagedShake =
        StartRoutine(_bossQ->BossShakePosition(HIT_SHAKE, HIT_SHAKE_SPEED, HAYWIRE_SHAKE_SECONDS, true));
    if (_bossCurrentHealth > 0)
        return;
    DestroyActiveBombs();
    Log::Info(" GOING TO DESTROYED");
    fsm.ChangeState(States::Explode);
}

// Blows up the bombs that are still in play. Those at or below height 0, or held by the hole, are
// left alone. It runs when the bomb phase ends and when the last haywire hit lands.
void BossFight::DestroyActiveBombs() {
    for (const Ref<BossBomb>& bomb : World::FindAll<BossBomb>())
        if (bomb->Owner().Position().y > 0 && !RM::holeContents->Contains(&bomb->Owner()))
            bomb->ForceExplode();
}

void BossFight::EaseActionLines(float t) {
    // Only one ease may drive the overlay. Without the stop, a fade out that starts during the
    // fade in would compete with it for the same property.
    _actionLines.Stop();
    _actionLines = StartRoutine(RM::nuvOverlayManager->SetOverlayProperty(NuvOverlayManager::OverlayType::ActionLines,
                                                                          t, LINES_SECONDS, EaseType::EaseOutExpo));
}

void BossFight::SetAttacking(bool attacking) {
    // The animator is optional, and a fight without one simply skips the animation.
    if (balloonAnimator)
        balloonAnimator->SetBool(ANIM_ATTACK_BOOL, attacking);
}

Routine BossFight::Converse(Ref<NuvDialogBlock> block) {
    // Turns the dialogue's callback into something a coroutine can wait for. The flag is shared so
    // that it stays valid for the callback even if this routine is stopped before the talk is
    // over.
    const auto talking = std::make_shared<bool>(true);
    RM::nuvDialogSystem->StartBlock(block, [talking] { *talking = false; });
    while (*talking)
        co_await NextFrame();
}

// Hidden and the intro

Routine BossFight::Hidden_Enter() {
    // The drone stays active for the frame in which Hidden is entered and is switched off on the
    // next one.
    co_await NextFrame();
    bossQuadcopter->SetActive(false);
}

void BossFight::Hidden_Exit() {
    bossQuadcopter->SetActive(true);
}

Routine BossFight::Intro_Enter() {
    // The developer window can enter the intro from a later phase, so the upgraded look and the
    // attack pose are cleared first.
    _bossQ->SetUpgraded(false);
    SetAttacking(false);
    co_await EndOfFrame();

    Audio::PlayMusic(MUSIC);
    // Not awaited: the music, the bar and the cutscene start while the drone is being placed.
    StartRoutine(_q->Travel(Travel::Teleport, bossIntroPosition, {}, false, true));
    // The loop may still be running when the intro is entered again, and a second copy must not be
    // laid over it.
    if (!Audio::IsPlaying(SFX_FLYING_LOOP))
        Audio::Play(SFX_FLYING_LOOP);
    // Filled before the bar is shown. The upgrade fills it once more for the second half.
    _bossCurrentHealth = bossMaxHealth;
    GetBar(Bar::BossHP)->SetBossFightBar(true, true, false);
    introCutscene->Owner().SetActive(true);
    RM::nuvRumbleManager->RumbleStartPriority(INTRO_RUMBLE);
    Audio::Play(SFX_INTRO);
    introCutscene->OnPlay();
    while (introCutscene->GetIsPlaying())
        co_await NextFrame();

    // The intro's rumble was started without a length, so it has to be ended by hand.
    RM::nuvRumbleManager->RumbleStopPriority();
    GetBar(Bar::PlayerHP)->SetBossFightBar(true, true, false);
    fsm.ChangeState(States::Cement);
}

void BossFight::Intro_Exit() {
    introCutscene->Owner().SetActive(false);
}

// Cement

Routine BossFight::Cement_Enter() {
    RM::cameraManager->GoToCamera(SHOT_ARENA);
    // The block launch display is skipped until the boss has been hit once. The count is kept for
    // the whole fight, so later cement phases show it as well.
    if (_timesBossHit >= 1) {
        _cementBlockRoutine = StartRoutine(CementBlockRoutine());
        co_await _cementBlockRoutine;
    }
    _crosshairRoutine.Stop();
    // The callback runs as the seek begins, which is when the drone flies to its cement position.
    // It holds a `Ref` and tests it, so a call that comes after this component is gone does
    // nothing.
    _crosshairRoutine = StartRoutine(_bossQ->cementGun->CrosshairRoutine([self = Ref<BossFight>(this)] {
        if (self)
            self->StartRoutine(self->_q->Travel(Travel::Fly, self->bossCementPosition, {}, true, true));
    }));
    // The next phase waits for the whole attack, from the slam to the shot.
    co_await _crosshairRoutine;
    fsm.ChangeState(States::Bombs);
}

Routine BossFight::CementBlockRoutine() {
    co_await NextFrame();
    // This routine is only the show before the attack: the blocks themselves belong to the gun's
    // `CrosshairRoutine`. After the flight it takes 3.5 seconds: 1 of howl, 2 of the gun's loop
    // and 0.5 of rest, with the camera shaking throughout.
    co_await _q->Travel(Travel::Animate, bossCementBlockLaunchPosition, {}, false, false);
    Log::Info("Flew there");
    RM::cameraManager->ShakeSequenceStart(Vector2(BLOCK_SHAKE), BLOCK_SHAKE_KICK, BLOCK_SHAKE_IN);
    Audio::Play(SFX_HOWL);
    RM::nuvRumbleManager->RumbleStart(HOWL_RUMBLE, HOWL_RUMBLE_SECONDS);
    co_await Seconds(BLOCK_HOWL_SECONDS);
    Audio::Play(SFX_BLOCK_GUN_LOOP);
    co_await Seconds(BLOCK_GUN_SECONDS);
    Audio::Stop(SFX_BLOCK_GUN_LOOP);
    co_await Seconds(BLOCK_AFTER_SECONDS);
    RM::cameraManager->ShakeSequenceEnd(BLOCK_SHAKE_OUT);
}

void BossFight::Cement_Finally() {
    RM::nuvRumbleManager->RumbleStopPriority();
    // A display cut short by a hit must not leave its shake and loop behind.
    if (_cementBlockRoutine) {
        _cementBlockRoutine.Stop();
        Audio::Stop(SFX_BLOCK_GUN_LOOP);
        RM::cameraManager->ShakeSequenceEnd(BLOCK_SHAKE_OUT);
    }
    // The attack is stopped before the gun is told to clear up, so that it cannot go on placing
    // blocks or firing during the clean-up.
    _crosshairRoutine.Stop();
    StartRoutine(_bossQ->cementGun->CancelCementGun());
}

// Bombs

Routine BossFight::Bombs_Enter() {
    // The howl plays once after each hit on the boss. If the player is attacked and the fight
    // comes back to the bombs without a hit in between, it is skipped.
    if (!_hasHowledSinceLastHit) {
        _howlRoutine = StartRoutine(HowlRoutine());
        // `_hasHowledSinceLastHit` is set only after this wait, because `HowlRoutine` clears it as
        // its last step. A howl that is cut short leaves it false, so the next bomb phase howls
        // again.
        co_await _howlRoutine;
        _hasHowledSinceLastHit = true;
    }
    _bombsPending = true;
    RM::cameraManager->GoToCamera(SHOT_ARENA);
    // `_bombsPending` is raised before this call, so even a callback that came at once would be
    // seen. Raised afterwards, it would wipe out that answer and the loop below would not end.
    _bossQ->PlayBombRoutine([self = Ref<BossFight>(this)] {
        if (self)
            self->_bombsPending = false;
    });
    while (_bombsPending)
        co_await NextFrame();
    fsm.ChangeState(States::Charge);
}

Routine BossFight::HowlRoutine() {
    // The hole is held still for the howl. This routine has no matching call to release it;
    // `Bombs_Finally` makes that call for a howl that is cut short.
    RM::holeMovement->DisableMovement(true);
    co_await _q->Travel(Travel::Animate, bossBombPosition, {}, false, true);
    EaseActionLines(1);
    // The shake takes its length from the cutscene, so the two end together if the cutscene is
    // retimed.
    StartRoutine(_bossQ->BossShakePosition(HOWL_SHAKE, HOWL_SHAKE_SPEED, bossBombCutscene->GetTotalTime(), true));
    Audio::Play(SFX_HOWL);
    RM::nuvRumbleManager->RumbleStart(HOWL_RUMBLE, HOWL_RUMBLE_SECONDS);
    co_await PlayAndWait(bossBombCutscene);
    EaseActionLines(0);
    _hasHowledSinceLastHit = false;
}

void BossFight::Bombs_Finally() {
    RM::nuvRumbleManager->RumbleStopPriority();
    // A hit during the howl stops its cutscene, which would leave the howl waiting for ever.
    if (_howlRoutine) {
        _howlRoutine.Stop();
        EaseActionLines(0);
        RM::holeMovement->DisableMovement(false);
    }
    // Clears up a phase left midway: the wait is released, the bomb routine is cancelled, and the
    // bombs still in the arena go off rather than stay for the next phase.
    _bombsPending = false;
    _bossQ->CancelBombRoutine();
    DestroyActiveBombs();
}

// Charge and attack

Routine BossFight::Charge_Enter() {
    float delay = 0;
    // Only the first charge after the upgrade gets the extra delay. `std::exchange` returns the
    // old flag and sets it in one step, and it is not reached while `_afterUpgrade` is false, so
    // charges before the upgrade do not use the delay up.
    if (_afterUpgrade && !std::exchange(_usedUpgradeDelay, true))
        delay = _upgradeDelayTime;
    RM::cameraManager->GoToCamera(SHOT_CHARGE);
    RM::nuvRumbleManager->RumbleStartPriority(CHARGE_RUMBLE);
    _bossChargeRoutine.Stop();
    // The handle is kept so that `Charge_Finally` can stop the charge when a hit or the hack
    // breaks into it.
    _bossChargeRoutine = StartRoutine(_bossQ->ChargeRoutine(delay));
    co_await _bossChargeRoutine;
    RM::nuvRumbleManager->RumbleStopPriority();
    fsm.ChangeState(States::Attack);
}

void BossFight::Charge_Finally() {
    // Repeats the stop made in `Charge_Enter`, which is not reached when the charge is
    // interrupted.
    RM::nuvRumbleManager->RumbleStopPriority();
    _bossChargeRoutine.Stop();
    StartRoutine(_bossQ->UnChargeRoutine());
}

Routine BossFight::Attack_Enter() {
    // The player's hit is counted only after this flight, so a boss hit that breaks the phase off
    // on the way costs the player nothing.
    co_await _q->Travel(Travel::Animate, bossAttackPosition, {}, false, true);

    // The attack always lands.
    ++_timesPlayerHit;
    // The bar shows the cube of the remaining share, not the share itself. With 3 hits allowed,
    // the first leaves 2/3 and shows about 0.30, the second leaves 1/3 and shows about 0.04, and
    // the third shows 0. `playerHitsBeforeGameOver` must be above 0, as it is the divisor.
    const float amount = VrinEasing::EaseInCubic(
        0, 1, 1 - static_cast<float>(_timesPlayerHit) / static_cast<float>(playerHitsBeforeGameOver));
    Log::Info("Bar Amount: {}", amount);
    GetBar(Bar::PlayerHP)->ChangeBossFightBarAmount(amount, PLAYER_BAR_DELAY, PLAYER_BAR_TIME);
    RM::nuvRumbleManager->RumbleStartPriority(ATTACK_RUMBLE);
    SetAttacking(true);
    StartRoutine(_bossQ->AttackRoutine());
    co_await PlayAndWait(bossAttackCutscene);

    RM::nuvRumbleManager->RumbleStopPriority();
    // `Upgrade_Enter` may have set this flag for a clean first half. An attack in the second half
    // takes it away again.
    _completedWithoutDamage = false;
    _q->StopAllTravel();
    SetAttacking(false);
    // The order of the tests matters. A loss comes before everything else. After the upgrade, only
    // charge and attack alternate. Before it, a hole that still holds cement goes straight to the
    // bombs, since there is no need to cement it again.
    if (_timesPlayerHit >= playerHitsBeforeGameOver) {
        Log::Info("Game Over!");
        fsm.ChangeState(States::GameOver);
    } else if (_afterUpgrade) {
        fsm.ChangeState(States::Charge);
    } else if (RM::substanceManager->GetSubstance() == Substance::Cement) {
        fsm.ChangeState(States::Bombs);
    } else {
        fsm.ChangeState(States::Cement);
    }
}

void BossFight::Attack_Finally() {
    RM::nuvRumbleManager->RumbleStopPriority();
    // An attack broken off by a hit never reaches the end of `Attack_Enter`, so its cutscene and
    // pose are ended here.
    StopIfPlaying(bossAttackCutscene);
    SetAttacking(false);
    StartRoutine(_bossQ->UnAttackRoutine());
}

// Damage and the game over

Routine BossFight::Damaged_Enter() {
    Log::Info("DAMAGED entER");
    _hasHowledSinceLastHit = false;
    // The hit may have come during the charge, whose sound would otherwise play on.
    Audio::Stop(SFX_CHARGE_UP);

    // The health may fall below zero: at 100 health and 34 a bomb, the third hit leaves -2, and
    // the `> 0` test below then chooses the upgrade.
    _bossCurrentHealth -= _bombHitDamage;
    GetBar(Bar::BossHP)
        ->ChangeBossFightBarAmount(static_cast<float>(_bossCurrentHealth) / bossMaxHealth, BAR_SHOW_DELAY,
                                   BAR_SHOW_TIME);
    // From now on `Cement_Enter` opens with the block launch display.
    ++_timesBossHit;
    _bossQ->OnTakeDamage();
    StartRoutine(_bossQ->BossShakePosition(HIT_SHAKE, HIT_SHAKE_SPEED, DAMAGE_SECONDS, true));
    damagedCutscene->OnPlay();
    co_await Seconds(DAMAGE_SECONDS);

    if (_bossCurrentHealth > 0) {
        // The cement is removed so that the new round has to fill the hole again. If it stayed,
        // the branch in `Attack_Enter` would skip the cement phase.
        if (RM::substanceManager->GetSubstance() == Substance::Cement)
            RM::substanceManager->SetSubstance(Substance::None);
        fsm.ChangeState(States::Cement);
    } else {
        fsm.ChangeState(States::Upgrade);
    }
}

Routine BossFight::GameOver_Enter() {
    Audio::StopMusic();
    Audio::Stop(SFX_FLYING_LOOP);
    Audio::Play(SFX_FALL);
    gameOverCutscene->OnPlay();
    RM::nuvRumbleManager->RumbleStartPriority(BIG_RUMBLE, BIG_RUMBLE_SECONDS);
    co_await Seconds(GAME_OVER_SECONDS);

    RM::nuvRumbleManager->RumbleStopPriority();
    // Later losses restart the fight directly. The return keeps the code below, meant for the
    // first loss, from running as well.
    if (DataManager::GetHasSeenGameOverCutscene()) {
        RM::game->ResetGame();
        co_return;
    }
    // The first loss of a save plays the game-over delivery, whose next scene is this fight again.
    DataManager::SetHasSeenGameOverCutscene(1);
    DataManager::SetCurrentDelivery(gameOverDelivery);
    // The scene must be queued before `OnPlayQueuedLevel` is called, since that call names no
    // scene itself.
    RM::sceneManager->OnQueueLevel(gameOverDelivery->scene);
    RM::sceneManager->OnPlayQueuedLevel();
}

// The upgrade

Routine BossFight::Upgrade_Enter() {
    // Judged here because `_timesPlayerHit` is set back to 0 further down. The flag then has to
    // survive the second half, where `Attack_Enter` clears it.
    if (_timesPlayerHit <= 0)
        _completedWithoutDamage = true;
    RM::substanceManager->SetSubstance(Substance::None);
    _bossQ->SetDestroyed(true);
    Audio::StopMusic();
    Audio::Play(SFX_DAMAGED);
    Audio::Play(SFX_DEFEATED_LOOP);
    RM::nuvRumbleManager->RumbleStartPriority(BIG_RUMBLE, BIG_RUMBLE_SECONDS);
    GetBar(Bar::BossHP)->SetBossFightBar(false, true, false);
    GetBar(Bar::PlayerHP)->SetBossFightBar(false, true, false);
    upgradeDefeatedCutscene->OnPlay();
    while (upgradeDefeatedCutscene->GetIsPlaying())
        co_await NextFrame();

    upgradeLeaveCutscene->OnPlay();
    Audio::Stop(SFX_FLYING_LOOP);
    Audio::Stop(SFX_DEFEATED_LOOP);
    // The flight sets the length of this part, not the cutscene. Whatever is left of the cutscene
    // when the drone arrives is stopped next.
    co_await _q->Travel(Travel::Animate, upgradeLeavePosition, upgradeLeavePath, false, true);
    StopIfPlaying(upgradeLeaveCutscene);
    _bossQ->SetDestroyed(false);
    co_await Converse(upgradeLeaveConversation);

    // Back the way it went.
    upgradeLeavePath->Reverse();
    // The path was reversed in place, so the same spline now leads the drone back. It returns in
    // its upgraded form, with the loop and music that were stopped earlier.
    _bossQ->SetUpgraded(true);
    Audio::Play(SFX_FLYING_LOOP);
    Audio::PlayMusic(MUSIC);
    upgradeEnterCutscene->OnPlay();
    co_await _q->Travel(Travel::Animate, upgradeEnterPosition, upgradeLeavePath, false, true);
    StopIfPlaying(upgradeEnterCutscene);
    co_await Converse(upgradeEnterConversation);

    // Hidden since `OnCreate`, and shown only for the second half.
    if (raccoonHackerObject)
        raccoonHackerObject->SetActive(true);
    // The second half starts with full health and no hits on the player, and both bars are shown
    // again to match.
    _bossCurrentHealth = bossMaxHealth;
    GetBar(Bar::BossHP)->SetBossFightBar(true, true, true);
    _timesPlayerHit = 0;
    GetBar(Bar::PlayerHP)->SetBossFightBar(true, true, false);
    // Must be set before the change of state, because `Charge_Enter` reads it for the delay and
    // `Attack_Enter` for its next phase.
    _afterUpgrade = true;
    fsm.ChangeState(States::Charge);
}

void BossFight::Upgrade_Finally() {
    RM::nuvRumbleManager->RumbleStopPriority();
}

// The hack and the end

void BossFight::Hacking_Enter() {
    // This state only silences the fight and freezes the drone. It picks no next state:
    // `OnBossHackComplete` moves the fight on.
    RM::nuvRumbleManager->RumbleStopPriority();
    bossQuadcopter->Get<FallState>()->Freeze();
    Audio::Stop(SFX_CHARGE_UP);
    Audio::Stop(SFX_FLYING_LOOP, FLYING_LOOP_FADE);
    // Music can come from the manager or straight from `Audio`, so both are stopped. The manager
    // may be absent.
    if (RM::musicManager)
        RM::musicManager->StopMusic();
    Audio::StopMusic();
}

Routine BossFight::Haywire_Enter() {
    // `Hacking_Enter` faded this loop out, so it has to be started again.
    Audio::Play(SFX_FLYING_LOOP);
    Audio::Play(SFX_HACKED);
    Audio::Play(SFX_HACKED_LOOP);
    if (hackEffectParticles)
        hackEffectParticles->Play();
    co_await PlayAndWait(damagedCutscene);

    if (hackAlertParticles)
        hackAlertParticles->Play();
    RM::cameraManager->GoToCamera(SHOT_HAYWIRE);
    co_await _q->Travel(Travel::Animate, bossHaywirePosition, {}, false, true);
    Audio::Play(SFX_HOWL);
    RM::nuvRumbleManager->RumbleStart(HOWL_RUMBLE, HOWL_RUMBLE_SECONDS);
    // No state change follows. The fight leaves this phase through `TakeHaywireHit`, once the
    // health has run out.
    co_await StartRoutine(_bossQ->BombHaywireRoutine(bossHaywirePosition));
    co_await NextFrame();
}

Routine BossFight::Explode_Enter() {
    _bossQ->SetDestroyed(true);
    Audio::StopMusic();
    Audio::Play(SFX_DAMAGED);
    Audio::Play(SFX_DESTRUCTION_LOOP);
    Audio::Stop(SFX_HACKED_LOOP);
    GetBar(Bar::BossHP)->SetBossFightBar(false, true, false);
    GetBar(Bar::PlayerHP)->SetBossFightBar(false, true, false);
    // Detached from its parent, so that what happens to that object during the explosion does not
    // carry the cutscene with it.
    explodeCutscene->Owner().SetParent(nullptr);
    // Started without a length, so it lasts until the stop that follows the cutscene.
    RM::nuvRumbleManager->RumbleStartPriority(BIG_RUMBLE);
    if (hackAlertParticles)
        hackAlertParticles->Stop();
    co_await PlayAndWait(explodeCutscene);

    RM::nuvRumbleManager->RumbleStopPriority();
    Audio::Stop(SFX_FLYING_LOOP);
    RM::cameraManager->GoToCamera(SHOT_ARENA);
    _teleportAfterExplode->TimedTeleport(TELEPORT_SECONDS);
    // Still true only if the player took no attack before the upgrade and none after it.
    if (_completedWithoutDamage)
        NuvAchievements::UpdateAchievement(FLAWLESS);
}

Routine BossFight::BossExplodeRoutine() {
    Audio::Stop(SFX_DESTRUCTION_LOOP);
    if (_bossQ->destructionParticles)
        _bossQ->destructionParticles->Stop();
    RM::nuvRumbleManager->RumbleStartPriority(FINAL_RUMBLE, FINAL_SHAKE_SECONDS);
    // The shake runs beside the wait below and has the same length. The bang follows after 1
    // second and the drone breaks apart 0.25 seconds later.
    StartRoutine(_bossQ->BossShakePosition(FINAL_SHAKE, HIT_SHAKE_SPEED, FINAL_SHAKE_SECONDS, false));
    co_await Seconds(FINAL_SHAKE_SECONDS);

    Audio::Play(SFX_EXPLODE);
    RM::nuvRumbleManager->RumbleStartPriority(BLAST_RUMBLE, BLAST_RUMBLE_SECONDS);
    StartRoutine(_bossQ->BossShakePosition(BLAST_SHAKE, HIT_SHAKE_SPEED, BLAST_SHAKE_SECONDS, false));
    co_await Seconds(BLAST_TO_BREAK);

    if (explodeFinalParticles) {
        // Detached before the drone breaks, so that the final particles do not depend on an object
        // that is coming apart.
        explodeFinalParticles->Owner().SetParent(nullptr);
        explodeFinalParticles->Play();
    }
    RM::nuvRumbleManager->RumbleStartPriority(LAST_RUMBLE, LAST_RUMBLE_SECONDS);
    _q->OnBreak();
}

// Developer window

void BossFight::OnPanels() {
    // The window needs both this component's own switch and the global one.
    if (!debugMode || !Globals::debugMode)
        return;
    windowRect.height = _debugWindowMinimized ? DEBUG_WINDOW_SHUT : DEBUG_WINDOW_OPEN;
    const Panel::Scope window = Panel::Window("BossFight", windowRect);
    if (Panel::Button(_debugWindowMinimized ? "Show" : "Hide"))
        _debugWindowMinimized = !_debugWindowMinimized;
    if (_debugWindowMinimized)
        return;
    if (Panel::Button("STATE: Intro"))
        fsm.ChangeState(States::Intro);
    // These states are forced with `Overwrite`, as a hit or the start of the hack is, so a phase
    // that is still running gives way.
    for (const States state : {States::Upgrade, States::Haywire, States::Explode})
        if (Panel::Button(fmt::format("STATE: {}", EnumName(state))))
            fsm.ChangeState(state, StateChange::Overwrite);
    if (Panel::Button("TAKE DAMAGE"))
        OnBossDamaged();
    if (Panel::Button("Start Tornado") && RM::tornado)
        RM::tornado->StartTornadoSequence();
}
