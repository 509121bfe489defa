/*
 * Steers a boss drone through a state machine whose enter methods do the work. OnStart enters
 * Idle; enough grabbed cops lead to Entrance, which ends in Hovering; Hovering and Stunned then
 * alternate until OnDoubleStunned forces Destroyed. States steer the drone through _q, by setting
 * its currentTarget and hoverMaxForce. Hovering and Stunned are routines that poll the stun in
 * each frame and make the next change themselves. _loop and bigBoyLoop hold two running sounds
 * that carry over from one state to the next.
 */
#include "levels/freeway/QuadcopterBigBoy.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "creatures/Stunnable.h"
#include "hole/TeleportHole.h"
#include "interface/effects/NuvOverlayManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/sound/MusicManager.h"
#include "props/drones/HookGun.h"
#include "props/drones/QuadcopterBehavior.h"

REGISTER_COMPONENT(QuadcopterBigBoy,
                   FIELDS(_holder, _q, _qHoverMaxForceStart, _qHoverMaxForceOnStun, _qStunEaseTime, stunSpinSpeed,
                          _hoveringStartRot, _stunnable, hookGun, copsGrabBeforeEntrance, _currentCopsGrabbed,
                          idlePositionTarget, entrancePositionTarget, entranceCutscene, hoveringPositionTarget,
                          hoveringFarPositionTargets, _timeForFarTargets, _timeForNearTarget, hoveringCam, stunnedCam,
                          _destroyed),
                   OPERATIONS(OnCopGrabbed, OnDoubleStunned, Idle_Enter, Entrance_Enter, Hovering_Enter, Stunned_Enter,
                              Destroyed_Enter));

namespace {

constexpr const char* SFX_LOOP = "Quadcopter Loop";
constexpr const char* SFX_HOWL = "Miniboss Howl";
constexpr const char* SFX_TENSION = "Dialog Tension Loop";
constexpr const char* SFX_DAMAGED = "Miniboss Damaged";
constexpr float IDLE_VOLUME = 0.2f, FLYING_VOLUME = 0.375f;
constexpr float TENSION_DELAY = 4, DAMAGED_DELAY = 0.2f; ///< Seconds.
constexpr float TENSION_PITCH = 0.9f, STUNNED_PITCH = 0.45f;
constexpr float ENTRANCE_WAIT = 1, LINES_IN = 1, LINES_OUT = 0.5f, TELEPORT_TIME = 1.5f; ///< Seconds.
constexpr float TURN_RATE = 3;                                                           ///< Per second.
constexpr float UNSPIN_TIME = 0.25f;                                                     ///< Seconds.
constexpr int NEAR = 0;

// Hands back the overlay's own routine and awaits nothing here, so callers can start it beside
// their own work.
Routine EaseOverlay(float t, float seconds) {
    return RM::nuvOverlayManager->SetOverlayProperty(NuvOverlayManager::OverlayType::ActionLines, t, seconds,
                                                     EaseType::EaseOutExpo);
}

} // namespace

void QuadcopterBigBoy::OnStart() {
    if (!_q)
        _q = Get<QuadcopterBehavior>();
    if (!_stunnable)
        _stunnable = Get<Stunnable>();
    _hoveringTargetEaser = World::Create("Hovering Target Easer");
    if (hoveringPositionTarget)
        _hoveringStartRot = hoveringPositionTarget->Rotation();
    // Read before a stun can lower it: Stunned_Enter eases away from this value and Hovering_Enter
    // restores it.
    _qHoverMaxForceStart = _q->hoverMaxForce;
    _fsm.ChangeState(States::Idle);
    GetLoop().SetVolume(IDLE_VOLUME);
}

Sound QuadcopterBigBoy::GetLoop() {
    // A loop that is no longer playing is started afresh at the boss's current place, so callers
    // set the volume after each call rather than count on an earlier setting.
    if (!_loop.IsPlaying())
        _loop = Audio::PlayAt(SFX_LOOP, Owner().Position());
    return _loop;
}

bool QuadcopterBigBoy::IsStunned() const {
    return _stunnable && _stunnable->GetIsStunned();
}

void QuadcopterBigBoy::OnCopGrabbed() {
    ++_currentCopsGrabbed;
    // Cops are counted in every state, but only Idle gives way to the entrance, so further grabs
    // do not replay it.
    if (_currentCopsGrabbed >= copsGrabBeforeEntrance && GetState() == States::Idle)
        _fsm.ChangeState(States::Entrance, StateChange::Overwrite);
}

void QuadcopterBigBoy::OnDoubleStunned() {
    if (_stunnable && _stunnable->GetTimeStunned() > DOUBLE_STUN_AFTER)
        _fsm.ChangeState(States::Destroyed, StateChange::Overwrite);
    else
        Log::Info("Eh");
}

void QuadcopterBigBoy::Idle_Enter() {
    GetLoop().SetVolume(IDLE_VOLUME);
    _q->currentTarget = idlePositionTarget;
}

Routine QuadcopterBigBoy::Entrance_Enter() {
    co_await Seconds(ENTRANCE_WAIT);
    if (_holder)
        _holder->SetActive(true);
    if (hookGun)
        hookGun->Init();
    GetLoop().SetVolume(FLYING_VOLUME);
    StartRoutine(EaseOverlay(1, LINES_IN));
    RM::musicManager->StopMusic();
    Audio::Play(SFX_HOWL);
    bigBoyLoop = Audio::Play(SFX_TENSION, 1, TENSION_DELAY);
    bigBoyLoop.SetPitch(TENSION_PITCH);
    _q->currentTarget = entrancePositionTarget;
    if (entranceCutscene)
        entranceCutscene->OnPlay();

    // Without a cutscene this falls straight through to hovering.
    while (entranceCutscene && entranceCutscene->GetIsPlaying())
        co_await NextFrame();
    StartRoutine(EaseOverlay(0, LINES_OUT));
    _fsm.ChangeState(States::Hovering);
    if (const Ref<TeleportHole> teleport = hoveringCam ? hoveringCam->GetTeleportHole() : nullptr)
        teleport->TimedTeleport(TELEPORT_TIME);
}

Routine QuadcopterBigBoy::Hovering_Enter() {
    bigBoyLoop.SetPitch(TENSION_PITCH);
    if (hoveringCam)
        hoveringCam->Do();
    const Vector3 start = hoveringPositionTarget->Position();
    _q->currentTarget = _hoveringTargetEaser;
    _hoveringTargetEaser->SetPosition(start);
    // Spring and easer both start at rest at the near place; otherwise a return from a stun would
    // resume with the speed and place left over from the last round.
    _hoveringTargetSpring.CurrentPos = _hoveringTargetSpring.TargetValue = start;
    _hoveringTargetSpring.CurrentVelocity = {};
    _q->hoverMaxForce = _qHoverMaxForceStart;

    // The round: each far place in turn, then the near one, and again.
    const int farCount = static_cast<int>(hoveringFarPositionTargets.size());
    // Index 0 is the near place and 1 to farCount are the far ones, hence the index - 1 below.
    // With two far places the round is 1, 2, 0, 1 and so on; with none it stays at 0.
    int index = farCount > 0 ? 1 : NEAR;
    for (float timer = 0;; co_await NextFrame()) {
        // Once destroyed, the routine ends without a change of state, which would pull the boss
        // out of Destroyed.
        if (IsStunned() || _destroyed) {
            if (!_destroyed)
                _fsm.ChangeState(States::Stunned);
            co_return;
        }
        timer += Time::Delta();
        const Ref<SceneObject> goal = index == NEAR ? hoveringPositionTarget : hoveringFarPositionTargets[index - 1];
        if (!goal) {
            if (!std::exchange(_missingReported, true))
                Log::Error("{}: a far place is missing", Owner().Path());
            index = index < farCount ? index + 1 : NEAR;
            // This still runs the loop's NextFrame, so a missing place costs one frame, and a list
            // of nothing but gaps cannot hang the game.
            continue;
        }
        _hoveringTargetSpring.TargetValue = goal->Position();
        const Quaternion goalRotation = goal->Rotation();
        // The goal for this frame was read above, so the new index takes effect in the next one.
        if (timer > (index == NEAR ? _timeForNearTarget : _timeForFarTargets)) {
            timer = 0;
            index = index < farCount ? index + 1 : NEAR;
        }
        _hoveringTargetSpring.Update();
        _hoveringTargetEaser->SetPose(_hoveringTargetSpring.CurrentPos,
                                      Lerp(_hoveringTargetEaser->Rotation(), goalRotation, TURN_RATE * Time::Delta()));
    }
}

Routine QuadcopterBigBoy::Stunned_Enter() {
    if (hookGun)
        hookGun->SetStunned(true);
    bigBoyLoop.SetPitch(STUNNED_PITCH);
    if (stunnedCam)
        stunnedCam->Do();
    _q->currentTarget = hoveringPositionTarget;
    for (float stunTime = 0; IsStunned(); co_await NextFrame()) {
        stunTime = std::clamp(stunTime + Time::Delta(), 0.0f, _qStunEaseTime);
        // With an ease time of 2 seconds, 1 second of stun gives a ratio of 0.5 and a t of 0.75,
        // so most of the change in force comes early. An ease time of 0 gives the full change at
        // once and avoids dividing by zero.
        const float t = VrinEasing::EaseOutQuad(0, 1, _qStunEaseTime > 0 ? stunTime / _qStunEaseTime : 1);
        _q->hoverMaxForce = Lerp(_qHoverMaxForceStart, _qHoverMaxForceOnStun, t);
        hoveringPositionTarget->RotateLocal(Euler(0, stunSpinSpeed * Time::Delta(), 0));
    }
    // Leaving here skips the release at the end, so a destroyed boss's hook gun stays stunned.
    if (_destroyed)
        co_return;
    VrinEasing::EaseLocalRotation(hoveringPositionTarget, hoveringPositionTarget->LocalRotation(), _hoveringStartRot,
                                  UNSPIN_TIME, EaseType::EaseOutExpo);
    _fsm.ChangeState(States::Hovering);
    if (hookGun)
        hookGun->SetStunned(false);
}

Routine QuadcopterBigBoy::Destroyed_Enter() {
    Log::Info("Destroyed -----------------------------------------");
    // Set before the first wait, because the hovering and stunned routines look at it to know that
    // they must not change the state again.
    _destroyed = true;
    _loop.Stop();
    Audio::Play(SFX_DAMAGED, 1, DAMAGED_DELAY);
    bigBoyLoop.Stop();
    _q->OnBreak();
    co_await NextFrame();
    // Both loops are stopped once more a frame later, which also ends one that was started in
    // between. The damage sound, delayed by 0.2 seconds, is not among them and still plays.
    StopSounds();
}

void QuadcopterBigBoy::StopSounds() {
    bigBoyLoop.Stop();
    _loop.Stop();
}
