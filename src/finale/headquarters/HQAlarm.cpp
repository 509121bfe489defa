/*
 * Runs the alarm as a switch with timed routines behind it. SetAlarm(true) starts the overlay, the
 * sound and, with sprinklers, SprinklerRoutine, which ends by calling SetAlarm(false) itself;
 * without sprinklers the alarm stays on until another call switches it off. The lamp has two
 * drivers, the steady blink in OnUpdate and the beeps of BeepRoutine, and _updateFireAlarmBlink
 * decides whether the blink may write to it.
 */
#include "finale/headquarters/HQAlarm.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/util/Extensions.h"
#include "hole/FallState.h"
#include "interface/effects/NuvOverlayManager.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/light/IndicatorLight.h"
#include "props/water/WaterVolume.h"

REGISTER_COMPONENT(HQAlarm,
                   FIELDS(useSprinklers, sprinklerParticles, waterVolumes, onAlarmRoutineComplete, fireAlarmFallState,
                          sprinklerFallStates, fireAlarmIndicatorLight, fireAlarmIndicatorBlinkTime,
                          fireAlarmSparkParticles),
                   OPERATIONS(SetAlarm, OnFirstRocketMissed, SetUseSprinklers, DebugToggleAlarm));

namespace {

constexpr float OVERLAY_TIME = 0.5f, FADE_TIME = 0.5f;
constexpr float KNOCK_TORQUE = 10, HEAD_LIFT = 3;
constexpr float POOL_DELAY_MIN = 0.1f, POOL_DELAY_MAX = 0.5f, HEADS_DELAY = 0.15f;
constexpr float BLINK_RAMP = 0.8f;
constexpr int BEEPS = 4;
constexpr float BEEP_TIME = 0.15f;

/// Off the wall, with a twist.
void KnockLoose(FallState& thing, float lift) {
    thing.Unfreeze();
    if (const Ref<Rigidbody> body = thing.GetRigidbody()) {
        // The box passes 0 and gets the twist alone; the sprinkler heads pass 3 and are pushed up
        // as well.
        if (lift > 0)
            body->AddForce(Vector3{0, lift, 0});
        body->AddRelativeTorque(Random::OnUnitSphere() * KNOCK_TORQUE);
    }
}

} // namespace

void HQAlarm::OnStart() {
    SetAlarm(false);
}

void HQAlarm::SetAlarm(bool on) {
    // Done for both directions, so that the beeps of a missed firework don't run on into the
    // alarm.
    _alarmBeepRoutine.Stop();
    _alarmOn = on;
    if (on) {
        StartRoutine(RM::nuvOverlayManager->SetOverlayProperty(NuvOverlayManager::OverlayType::Alarm, 1, OVERLAY_TIME,
                                                               EaseType::EaseOutExpo));
        _alarmAudioObj = Audio::Play(SFX_NAME);
        if (useSprinklers) {
            _sprinklerLoop = Audio::Play(SFX_NAME_SPRINKLER);
            StartRoutine(SprinklerRoutine());
            if (fireAlarmFallState)
                KnockLoose(*fireAlarmFallState, 0);
            else
                Log::Warning("The alarm has no fire-alarm box to knock loose");
        }
    } else {
        StartRoutine(RM::nuvOverlayManager->SetOverlayProperty(NuvOverlayManager::OverlayType::Alarm, 0, OVERLAY_TIME,
                                                               EaseType::EaseOutExpo));
        // The handle stays set after the first alarm, which tells two kinds of switching off
        // apart. At the call from OnStart nothing has sounded yet, so the pools are hidden; after
        // an alarm they are left active and the water remains.
        if (_alarmAudioObj) {
            _alarmAudioObj.Stop(FADE_TIME);
            if (useSprinklers)
                _sprinklerLoop.Stop(FADE_TIME);
            Audio::Play(SFX_NAME_END);
        } else if (useSprinklers) {
            for (const Ref<WaterVolume> pool : waterVolumes)
                if (pool)
                    pool->Owner().SetActive(false);
        }
    }
    if (useSprinklers)
        Extensions::SetPlaying(sprinklerParticles, on);
}

Routine HQAlarm::SprinklerRoutine() {
    for (const Ref<WaterVolume> pool : waterVolumes) {
        co_await Seconds(Random::Range(POOL_DELAY_MIN, POOL_DELAY_MAX));
        if (pool)
            pool->Owner().SetActive(true);
        else
            Log::Warning("The alarm has an empty entry among its sprinklers' pools");
    }
    co_await Seconds(HEADS_DELAY);
    for (const Ref<FallState> head : sprinklerFallStates)
        if (head)
            KnockLoose(*head, HEAD_LIFT);
    // Invoked before the switch-off, so listeners still find GetAlarmOn() true.
    onAlarmRoutineComplete.Invoke();
    SetAlarm(false);
}

// The blink is a sawtooth: the timer climbs to fireAlarmIndicatorBlinkTime and drops to 0. The
// ramp is divided by BLINK_RAMP and not by the blink time, so a shorter blink time cuts it off
// early: at 0.4 seconds the input gets to 0.5 and the colour to about 0.75.
void HQAlarm::OnUpdate() {
    if (!fireAlarmIndicatorLight || !_updateFireAlarmBlink)
        return;
    if (_fireAlarmBlinkTimer >= fireAlarmIndicatorBlinkTime) {
        _fireAlarmBlinkTimer = 0;
        return;
    }
    _fireAlarmBlinkTimer += Time::Delta();
    fireAlarmIndicatorLight->SetTargetColor(VrinEasing::EaseOutQuad(0, 1, _fireAlarmBlinkTimer / BLINK_RAMP));
}

void HQAlarm::OnFirstRocketMissed() {
    _alarmBeepRoutine.Stop();
    _alarmBeepRoutine = StartRoutine(BeepRoutine());
}

Routine HQAlarm::BeepRoutine() {
    _updateFireAlarmBlink = false;
    if (fireAlarmIndicatorLight)
        fireAlarmIndicatorLight->SetTargetColor(1);
    co_await Seconds(0.2f);
    Audio::Play(SFX_LIGHT_SPARK);
    if (fireAlarmSparkParticles)
        fireAlarmSparkParticles->Play();
    co_await Seconds(0.3f);
    if (fireAlarmFallState)
        fireAlarmFallState->Owner().SetTag("interesting");
    for (int beep = 0; beep < BEEPS; ++beep) {
        // Eases the lamp from 1 towards 0 within one beep: halfway through, the input is 0.5 and
        // the eased value 0.75.
        for (float timer = 0; timer < BEEP_TIME; timer += Time::Delta()) {
            if (fireAlarmIndicatorLight)
                fireAlarmIndicatorLight->SetTargetColor(VrinEasing::EaseOutQuad(0, 1, 1 - timer / BEEP_TIME));
            co_await NextFrame();
        }
        // The loop ends before its ramp has written 0, so the lamp is put there outright.
        if (fireAlarmIndicatorLight) {
            fireAlarmIndicatorLight->SetCurrentColor(0);
            fireAlarmIndicatorLight->SetTargetColor(0);
        }
        Audio::Play(SFX_LIGHT_BEEP);
    }
    if (fireAlarmIndicatorLight)
        fireAlarmIndicatorLight->SetTargetColor(1);
    co_await Seconds(1);
    _updateFireAlarmBlink = true;
    if (fireAlarmFallState)
        fireAlarmFallState->Owner().SetTag("Untagged");
}
