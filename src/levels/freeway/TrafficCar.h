#pragma once

#include "platform/audio/Sound.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

class Rigidbody;

/// A parked car. Its body leans away from a hole that touches it and, when `holeCausesDrive`, it drives sideways out of
/// the hole's way, faster the longer the hole stays. Its motor hums with its speed.
class TrafficCar final : public Component {
public:
    Ref<SceneObject> carModel;      ///< What leans.
    Vector3 startCarRotation{};     ///< The model's local Euler degrees at rest.
    Vector3 carGoalRotation{};      ///< Euler degrees.
    float carRotationEaseSpeed = 5; ///< Share of the way to the lean, per second.
    float carLeanAmount = 3;        ///< Degrees per unit of the hole's offset, on each axis.
    Ref<Rigidbody> _r;              ///< By default, this object's.
    bool holeIsHittingCar = false;
    bool holeCausesDrive = false;
    Curve driveAccelerationCurve; ///< Units/s² over seconds of driving.
    float driveTime = 0;          ///< Seconds driven in the present direction.
    bool driveForward = true;     ///< Along its left when set, else its right.
    bool lastDroveForward = true;
    float driveSpeedMod = 2; ///< Times `driveAccelerationCurve`: an acceleration, in units per second per second.
    bool usesSFX = false;
    Vector2 motorSFXRange{0, 3};   ///< Speeds over which the idle gives way to the motor.
    Vector2 motorPitchRange{0, 6}; ///< Speeds over which the motor's pitch rises from 0 to 1.
    float sfxVolumeMod = 0.5f;     ///< Times the motor's volume.
    float _sfxVolumeAmount = 1;    ///< Fades out while the body is kinematic.

    /// Frees the car of its constraints and its stabilizer, and it drives no more.
    void StopDrivingControl();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void TestHole();
    void UpdateMotorSound();
    void Lean();

    Sound _sfxIdle, _sfxMotor;
};

/// Marks a car's door; it does nothing yet.
class TrafficCarDoorSwinger final : public Component {};
