/*
 * Runs the lab's puzzles as flags that the scene's triggers change and OnUpdate acts on. The
 * hole's stay and exit calls change _charging, UpdateCharge turns that into _chargeAmount and near
 * full starts the turntable, and Turn spins it for one cycle while UpdateFireworkCanSpawn opens
 * and shuts the dispenser. The rocket calls work apart from this, through routines with short
 * waits. Once the vent is hit, _alarmSet ends the response to misses, and _hasDestroyedMonitor
 * unlocks the loudspeakers.
 */
#include "finale/headquarters/HQAnthropologyManager.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvAchievements.h"
#include "core/util/Extensions.h"
#include "dialogue/cast/NuvCharacterManager.h"
#include "dialogue/script/NuvDialogActor.h"
#include "finale/headquarters/FireworkDispenser.h"
#include "finale/headquarters/HQAlarm.h"
#include "finale/headquarters/HQVentTrigger.h"
#include "hole/HoleContents.h"
#include "hole/substances/Water.h"
#include "hole/substances/WaterAnimation.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/FracturedObject.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/light/IndicatorLight.h"

#include <cmath>

REGISTER_COMPONENT(HQAnthropologyManager,
                   FIELDS(labRotator, labRotSpeed, labRotSpring, fireworkDispenser, fireworkDispensorRange,
                          _rotAmountPerCycle, electricityIndicator, chargeIndicators, chargeSpeed, labRotatorDoor,
                          enableOnDoorUp, electricityMeter, alarm, vent, ventTrigger, ventSparkParticles,
                          monitorTrigger, monitorFracturedObject, monitorExplosionParticles, speakerLeft, speakerRight,
                          speakerParticles, baronActor),
                   OPERATIONS(OnRocketExplode, OnFirstRocketHitVent, OnRocketHitMonitor, SetSpeakerTalk,
                              OnHoleEnterElectricityTrigger, OnHoleStayElectricityTrigger, OnHoleExitElectricityTrigger,
                              SetDoor, SetLabRotator, UpdateFireworkCanSpawn));

namespace {

constexpr float START_CHARGE = 0.9f, DRAIN_RATE = 2;
constexpr float RETURN_TIME = 1;
constexpr float RESPAWN_DELAY = 1.5f, TRIGGER_DELAY = 1;
constexpr float MONITOR_SHAKE = 15, MONITOR_DELAY = 0.2f;
constexpr float BURST_FORCE = 120, BURST_UPWARD = 30;

bool HoleHasWater() {
    return RM::holeContents && RM::holeContents->GetWater();
}

} // namespace

void HQAnthropologyManager::OnStart() {
    // labRotator and fireworkDispenser are used without a check here and in later updates, so the
    // scene must assign both.
    _labStartRotation = labRotator->LocalRotation();
    // Shuts off timed launches until the turntable faces the right way; the direct call below
    // still puts out one firework at the start.
    fireworkDispenser->canSpawnFirework = false;
    fireworkDispenser->CreateFirework();
    if (ventTrigger)
        ventTrigger->Owner().SetActive(false);
    // _doorUp is already true, so no door moves here; the call just hides the things that belong
    // to a lowered door.
    SetDoor(true);
}

void HQAnthropologyManager::OnUpdate() {
    Turn();
    if (electricityIndicator)
        electricityIndicator->SetTargetColor(_charging || _labRotationOn ? 0 : 1);
    UpdateCharge();
    UpdateLights();
    if (electricityMeter) {
        // A turning table reads as full, whatever charge is left.
        const float shown = VrinEasing::EaseOutExpo(0, 1, _labRotationOn ? 1 : _chargeAmount);
        electricityMeter->SetLocalScale({1, shown, 1});
    }
}

// The spring's value is a throttle from 0 to 1, so the table gathers speed gradually. At full
// drive and 30 degrees a second, a cycle of 360 degrees takes about 12 seconds.
void HQAnthropologyManager::Turn() {
    labRotSpring.TargetValue = _labRotationOn ? 1 : 0;
    labRotSpring.Update();
    const float step = labRotSpring.CurrentValue * Time::Delta() * labRotSpeed;
    // The absolute value makes a backward step count as travel too.
    _labRotationSpinAmount += std::abs(step);
    const Vector3 angles = labRotator->LocalEulerAngles();
    labRotator->SetLocalEulerAngles({angles.x, angles.y + step, angles.z});
    if (_labRotationSpinAmount >= _rotAmountPerCycle) {
        _labRotationOn = false;
        _labRotationSpinAmount = 0;
        // Clearing the velocity along with the value keeps the spring from turning the table on
        // against the ease back to its start.
        labRotSpring.TargetValue = labRotSpring.CurrentValue = labRotSpring.CurrentVelocity = 0;
        VrinEasing::EaseLocalRotationTo(labRotator, _labStartRotation, RETURN_TIME, EaseType::EaseOutElastic);
        Audio::Play("Lab Rotator Stop");
        Log::Info("ROtator has gone around once");
    }
    if (_labRotationOn)
        UpdateFireworkCanSpawn();
}

// The angle is first brought into 0 to 360: -30 becomes 330 and 725 becomes 5. As x is the upper
// bound, a range of (90, 30) lets 45 through but not 90, and a window that spans 0 can't be
// expressed.
void HQAnthropologyManager::UpdateFireworkCanSpawn() {
    float angle = std::fmod(labRotator->LocalEulerAngles().y, 360.0f);
    if (angle < 0)
        angle += 360;
    fireworkDispenser->canSpawnFirework = angle < fireworkDispensorRange.x && angle > fireworkDispensorRange.y;
}

// At the default speed of 0.1 an empty charge needs about 9 seconds to pass 0.9, and a full one
// drains twice as fast, in 5 seconds. The drain also runs while the table turns, out of sight
// because the lights and the meter show full until the cycle ends.
void HQAnthropologyManager::UpdateCharge() {
    if (_charging) {
        _chargeAmount += chargeSpeed * Time::Delta();
        if (_chargeAmount > START_CHARGE) {
            // SetLabRotator resets the spin count, so calling it in mid-turn would start the cycle
            // over.
            if (!_labRotationOn)
                SetLabRotator(true);
            _chargeAmount = 1;
        }
    } else {
        _chargeAmount = std::max(0.0f, _chargeAmount - DRAIN_RATE * chargeSpeed * Time::Delta());
    }
}

// Lamp i lights once the eased charge exceeds i / count, and a target of 0 means lit. With five
// lamps and a charge of 0.1 the ease gives about 0.5, so lamps 0, 1 and 2 are lit, while lamp 3
// needs more than 0.6.
void HQAnthropologyManager::UpdateLights() {
    const std::size_t count = chargeIndicators.size();
    // New entries start at 1, the unlit value, so lamps that are still dark at the first update
    // make no tick.
    _chargeTargets.resize(count, 1);
    const float eased = VrinEasing::EaseOutExpo(0, 1, _chargeAmount);
    for (std::size_t i = 0; i < count; ++i) {
        const bool on = eased > static_cast<float>(i) / static_cast<float>(count) || _labRotationOn;
        const float target = on ? 0 : 1;
        // Without this test the tick would sound for each lamp on each frame; with it, one sounds
        // whenever a lamp goes on or off.
        if (target == _chargeTargets[i])
            continue;
        _chargeTargets[i] = target;
        if (chargeIndicators[i])
            chargeIndicators[i]->SetTargetColor(target);
        Audio::Play("Tick");
    }
}

void HQAnthropologyManager::SetLabRotator(bool on) {
    _labRotationOn = on;
    _labRotationSpinAmount = 0;
    if (on) {
        Audio::Play("Lab Rotator Start");
        Audio::PlayMusic("mus_showroom");
    }
}

void HQAnthropologyManager::SetDoor(bool up) {
    for (const Ref<SceneObject> thing : enableOnDoorUp)
        if (thing)
            thing->SetActive(!up);
    // Needs a change from up to down, so a repeated SetDoor(false) doesn't sink the door another
    // 3.84 units.
    if (!up && _doorUp && labRotatorDoor) {
        const Vector3 from = labRotatorDoor->Position();
        VrinEasing::EasePosition(labRotatorDoor, from, from - Vector3{0, DOOR_DROP, 0}, DOOR_DROP_TIME,
                                 EaseType::EaseInQuad, [door = labRotatorDoor] {
                                     // The door may have been destroyed during the drop, so the
                                     // captured reference is tested again.
                                     if (door)
                                         door->SetActive(false);
                                 });
    }
    _doorUp = up;
}

void HQAnthropologyManager::SetElectrified(bool on) {
    if (RM::water)
        if (const Ref<WaterAnimation> animation = RM::water->GetWaterAnimation())
            animation->SetElectricity(on);
}

void HQAnthropologyManager::OnHoleEnterElectricityTrigger() {
    Audio::Play("Spark");
    if (HoleHasWater()) {
        _sfxElectricityLoop.Stop(); // A loop left from an earlier visit would play on for good.
        _sfxElectricityLoop = Audio::Play("Electricity Loop");
    }
}

// With water in the hole, this charges the table while it stands still. Once the table starts, the
// same call ends the charging, the current and the loop, and after the cycle a hole that is still
// there begins to charge it again.
void HQAnthropologyManager::OnHoleStayElectricityTrigger() {
    if (!HoleHasWater())
        return;
    if (!_labRotationOn) {
        SetElectrified(true);
        _charging = true;
        return;
    }
    SetElectrified(false);
    if (_sfxElectricityLoop.IsPlaying())
        _sfxElectricityLoop.Stop();
    _charging = false;
}

void HQAnthropologyManager::OnHoleExitElectricityTrigger() {
    _charging = false;
    SetElectrified(false);
    if (_sfxElectricityLoop.IsPlaying())
        _sfxElectricityLoop.Stop();
}

void HQAnthropologyManager::OnRocketExplode() {
    if (_alarmSet)
        return;
    if (alarm)
        alarm->OnFirstRocketMissed();
    StartRoutine(ForceFireworkRoutine());
}

Routine HQAnthropologyManager::ForceFireworkRoutine() {
    co_await Seconds(RESPAWN_DELAY);
    // Asked again because the vent may have been hit during the wait.
    if (_alarmSet)
        co_return;
    Log::Info("Forced create firework");
    fireworkDispenser->CreateFirework();
}

void HQAnthropologyManager::OnFirstRocketHitVent() {
    if (_alarmSet)
        return;
    StartRoutine(VentRoutine());
    _alarmSet = true;
    if (ventSparkParticles)
        ventSparkParticles->Play();
}

Routine HQAnthropologyManager::VentRoutine() {
    if (vent)
        if (const Ref<FixedJoint> joint = vent->Get<FixedJoint>())
            joint->DestroyComponent();
    if (alarm)
        alarm->SetAlarm(true);
    // The vent's trigger, hidden since OnStart, wakes a second after the vent is let go, just as
    // the door starts to sink.
    co_await Seconds(TRIGGER_DELAY);
    if (ventTrigger)
        ventTrigger->Owner().SetActive(true);
    SetDoor(false);
}

void HQAnthropologyManager::OnRocketHitMonitor() {
    StartRoutine(MonitorRoutine());
}

Routine HQAnthropologyManager::MonitorRoutine() {
    RM::cameraManager->ShakeDirectional(MONITOR_SHAKE, Vec3::UP);
    if (monitorExplosionParticles)
        monitorExplosionParticles->Play();
    co_await Seconds(MONITOR_DELAY);
    Audio::Play("Quadcopter Explode");
    if (monitorFracturedObject)
        monitorFracturedObject->Explode(BURST_FORCE, monitorFracturedObject->Owner().Position(), BURST_UPWARD);
    // Set after the delay, so SetSpeakerTalk ignores calls until the monitor has burst.
    _hasDestroyedMonitor = true;
    NuvAchievements::UpdateAchievement("DESTROY_MONITOR");
    if (RM::nuvCharacterManager && baronActor)
        RM::nuvCharacterManager->SetCharacterContext(baronActor, "SPEAKER");
}

void HQAnthropologyManager::SetSpeakerTalk(bool talk) {
    if (!_hasDestroyedMonitor)
        return;
    if (talk) {
        Audio::Play("Police Scanner Loop");
        if (speakerLeft)
            speakerLeft->Play("megaphoneHonk 1");
        if (speakerRight)
            speakerRight->Play("megaphoneHonk 2");
    } else {
        Audio::Stop("Police Scanner Loop");
        if (speakerLeft)
            speakerLeft->StopAll();
        if (speakerRight)
            speakerRight->StopAll();
    }
    Extensions::SetPlaying(speakerParticles, talk);
}
