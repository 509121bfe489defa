/*
 * The jet's `BlastStay` applies torque and marks the wheel as wet, and each physics step turns the
 * wheel's motion into a completion from 0 to 1. Reaching 1 starts a routine that announces the end
 * and, if asked, breaks the hinge. Frame updates let the wetness fade and drive the tension
 * effects. A kinematic wheel is simply turned at a constant speed.
 */
#include "props/water/WaterWheelBehavior.h"

#include "core/util/Extensions.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(WaterWheelBehavior, BASE(WaterReactiveBehavior),
                   FIELDS(wheel, wheelBreakMode, maxRotation, maxAngularVelocity, wheelRotTorque, breakJointOnComplete,
                          constantKinematicRotSpeed, soundsToPlayOnTick, soundTickFrequency, soundTensionLoop,
                          soundTensionThreshold, tensionParticles),
                   OPERATIONS(BreakJoint, ForceComplete));

namespace {
constexpr float SILENT_SPEED_SQUARED = 0.5f;
constexpr float TEAR_OFF_IMPULSE = 10;
} // namespace

void WaterWheelBehavior::OnStart() {
    _r = wheel->Get<Rigidbody>();
    if (wheel != Owner())
        wheel->SetParent(Owner());
    // Read after the change of parent, because a local rotation depends on the parent.
    lastRot = wheel->LocalRotation().x;
}

void WaterWheelBehavior::BlastStay() {
    inWater = 1;
    if (_r)
        _r->AddRelativeTorque({wheelRotTorque, 0, 0}, ForceMode::Acceleration);
}

void WaterWheelBehavior::OnUpdate() {
    // A wheel that has come off may be swallowed and destroyed.
    if (!_r)
        return;
    if (_r->isKinematic) {
        Owner().RotateLocal(Euler(constantKinematicRotSpeed * Time::Delta(), 0, 0));
        return;
    }
    // Falls by 1 a second, so rotation half a second after the jet has left counts for half.
    inWater = std::max(inWater - Time::Delta(), 0.0f);
    if (!soundTensionLoop.empty())
        ShowTension(!complete && Length(_r->AngularVelocity()) > soundTensionThreshold);
}

void WaterWheelBehavior::ShowTension(bool tense) {
    Extensions::SetPlaying(tensionParticles, tense);

    // Acts only when the loop has to change state. Calm pauses it, so that the next tension
    // resumes the same sound instead of starting another.
    if (tense == _tensionLoop.IsPlaying())
        return;
    if (!tense)
        _tensionLoop.Pause();
    else if (_tensionLoop)
        _tensionLoop.Play();
    else
        _tensionLoop = Audio::Play(soundTensionLoop);
}

void WaterWheelBehavior::OnPhysicsStep() {
    if (complete || !_r)
        return;
    // Tests the value measured in the previous step, so listeners have received a progress of 1
    // before completion begins.
    if (completion >= 1)
        ForceComplete();
    MeasureProgress();
    UpdateWheelProgress.Emit(completion);
    Tick();
}

void WaterWheelBehavior::MeasureProgress() {
    if (wheelBreakMode == BreakMode::MaxAngularVelocity) {
        // The speed is squared to match the limit: with the default of 50, 5 radians a second
        // gives 25 / 50, or 0.5, and about 7.07 completes the wheel.
        completion = InverseLerp(0, maxAngularVelocity, LengthSquared(_r->AngularVelocity()));
    } else if (wheelBreakMode == BreakMode::MaxRotation) {
        const float rot = wheel->LocalRotation().x;
        // This x is a quaternion component, which goes from 0 to 1 and back over a turn about x.
        // Summing the absolute changes makes turning either way count, and the default limit of
        // 100 takes about 50 turns under the jet.
        currentRotation += std::abs(std::exchange(lastRot, rot) - rot) * inWater;
        completion = InverseLerp(0, maxRotation, currentRotation);
    }
}

void WaterWheelBehavior::Tick() {
    // A rotation of 1.8 rounds to 2 and may tick, while 2.7 rounds to 3 and is silent. Outside
    // `MaxRotation` mode the rotation stays 0, so this holds throughout.
    const bool inTickingBand = RoundToInt(currentRotation) % 2 == 0;
    if (LengthSquared(_r->AngularVelocity()) <= SILENT_SPEED_SQUARED || !inTickingBand)
        return;
    if (++currentSoundTick < soundTickFrequency)
        return;
    currentSoundTick = 0;
    for (const CueName& cue : soundsToPlayOnTick)
        Audio::Play(cue);
}

Routine WaterWheelBehavior::CompleteRoutine() {
    // Set before anything else, as it is what stops the physics step from measuring, and from
    // starting this routine again.
    complete = true;
    _tensionLoop.Stop();
    OnWheelRotationComplete.Emit();
    // Listeners get a frame with the wheel still on its hinge.
    co_await NextFrame();
    Log::Info("Complete!");
    if (breakJointOnComplete)
        BreakJoint();
}

void WaterWheelBehavior::BreakJoint() {
    // Once the hinge is gone, further calls do nothing, so completing again does not push the
    // wheel twice.
    if (const Ref<HingeJoint> hinge = wheel ? wheel->Get<HingeJoint>() : nullptr) {
        hinge->DestroyComponent();
        _r->AddForce(Vec3::BACK * TEAR_OFF_IMPULSE, ForceMode::Impulse);
    }
}
