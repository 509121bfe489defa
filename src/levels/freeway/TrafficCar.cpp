/*
 * Makes a car react to a nearby hole by leaning its model and pushing its body sideways or along
 * its right axis. The frame update tests whether the hole is near, then sets sound and lean; the
 * physics step reads that same result to build up or drain the push. `StopDrivingControl` ends the
 * push and frees the body, while sound and lean carry on.
 */
#include "levels/freeway/TrafficCar.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "props/flight/HoverStabilizer.h"

REGISTER_COMPONENT(TrafficCar,
                   FIELDS(carModel, startCarRotation, carGoalRotation, carRotationEaseSpeed, carLeanAmount, _r,
                          holeIsHittingCar, holeCausesDrive, driveAccelerationCurve, driveTime, driveForward,
                          lastDroveForward, driveSpeedMod, usesSFX, motorSFXRange, motorPitchRange, sfxVolumeMod,
                          _sfxVolumeAmount),
                   OPERATIONS(StopDrivingControl));
REGISTER_COMPONENT(TrafficCarDoorSwinger);

namespace {
constexpr float HOLE_REACH = 0.75f;    ///< Of the length of the car's box.
constexpr float DRIVE_DECAY = 5;       ///< How much faster the drive time drains than it grows.
constexpr float SOUND_FADE_RATE = 3;   ///< Per second.
constexpr float FALLEN_HEIGHT = -0.4f; ///< Down the hole.
constexpr const char* SFX_IDLE = "Motor Idle";
constexpr const char* SFX_MOTOR = "Motor";
} // namespace

void TrafficCar::OnStart() {
    if (carModel)
        startCarRotation = carModel->LocalEulerAngles();
    if (!_r)
        _r = Get<Rigidbody>();
    if (usesSFX) {
        _sfxIdle = Audio::PlayAt(SFX_IDLE, Owner().Position());
        _sfxMotor = Audio::PlayAt(SFX_MOTOR, Owner().Position());
    }
}

void TrafficCar::OnUpdate() {
    TestHole();
    if (usesSFX)
        UpdateMotorSound();
    Lean();
}

void TrafficCar::TestHole() {
    const Ref<Collider> collider = Owner().GetInChildren<Collider>();
    // The reach is taken from the box's diagonal: a size of 2 by 1 by 2 has a diagonal of 3,
    // giving 2.25. Without a collider it is 0, so the hole cannot hit the car.
    const float reach = collider ? HOLE_REACH * Length(collider->WorldBounds().Size()) : 0;
    holeIsHittingCar = Distance(RM::holePos, Owner().Position()) < reach;
}

void TrafficCar::UpdateMotorSound() {
    const float speed = Length(_r->Velocity());
    const float t = InverseLerp(motorSFXRange.x, motorSFXRange.y, speed);
    // Fades towards silence while the body is kinematic and back up when it is not.
    _sfxVolumeAmount = Lerp(_sfxVolumeAmount, _r->isKinematic ? 0.0f : 1.0f, SOUND_FADE_RATE * Time::Delta());
    // Once the sounds have been stopped below, this return keeps later frames from touching them.
    if (!_sfxIdle.IsPlaying() || !_sfxMotor.IsPlaying())
        return;
    const float volume = sfxVolumeMod * _sfxVolumeAmount;
    // The two cross over with speed. Halfway, at t = 0.5, both eases give 0.75, so neither drops
    // out in the middle.
    _sfxIdle.SetVolume(VrinEasing::EaseOutQuad(0, 1, 1 - t) * volume);
    _sfxMotor.SetVolume(VrinEasing::EaseOutQuad(0, 1, t) * volume);
    // `motorPitchRange` is read as two speeds: midway between them the pitch is 0.5.
    _sfxMotor.SetPitch(InverseLerp(motorPitchRange.x, motorPitchRange.y, speed));
    _sfxIdle.PlaceAt(Owner().Position());
    _sfxMotor.PlaceAt(Owner().Position());
    if (Owner().Position().y <= FALLEN_HEIGHT) {
        _sfxIdle.Stop();
        _sfxMotor.Stop();
    }
}

void TrafficCar::Lean() {
    if (!carModel)
        return;
    // The offset from the hole is used as angles in degrees: 1 unit along x with a lean of 10 adds
    // 10 to the x angle. Without the hole, the goal returns to the starting rotation.
    carGoalRotation =
        holeIsHittingCar ? (carModel->Position() - RM::holePos) * carLeanAmount + startCarRotation : startCarRotation;
    carModel->SetLocalRotation(
        Slerp(carModel->LocalRotation(), Euler(carGoalRotation), carRotationEaseSpeed * Time::Delta()));
}

void TrafficCar::OnPhysicsStep() {
    if (!holeCausesDrive)
        return;
    if (holeIsHittingCar) {
        driveTime += Time::Delta();
        // The push leads away from the hole while the curve is positive: a car on the negative
        // side of its right axis gives a dot below 0, and so a force along minus right.
        driveForward = Dot(Owner().Right(), Owner().Position() - RM::holePos) <= 0;
        if (driveForward != lastDroveForward)
            driveTime = 0; // The hole has crossed to the other side.
        lastDroveForward = driveForward;
    } else {
        // Time gathered over 2 seconds is gone in 0.4, and meanwhile the push goes on in its last
        // direction.
        driveTime = std::max(0.0f, driveTime - DRIVE_DECAY * Time::Delta());
    }
    const float acceleration = driveAccelerationCurve.Evaluate(driveTime) * driveSpeedMod;
    _r->AddForce(Owner().Right() * (driveForward ? -acceleration : acceleration), ForceMode::Acceleration);
}

void TrafficCar::StopDrivingControl() {
    holeCausesDrive = false;
    // Constraints and stabilizer both have to go, or they would still hold the car once the push
    // has ended.
    _r->ClearConstraints();
    if (const Ref<HoverStabilizer> stabilizer = Get<HoverStabilizer>())
        stabilizer->SetEnabled(false);
    Log::Info("{} released driving control", Owner().Name());
}
