/*
 * Moves a car along a spline by hand while its body is kinematic, then hands it over to physics at
 * the end. At start the car is snapped to the nearest point of its lane; until the drive begins,
 * each update puts it back there. The drive routine advances the lane parameter frame by frame,
 * and the driving flag it clears at the end is what the rush waits on.
 */
#include "levels/freeway/TrafficCarSimple.h"

#include "core/debug/DebugControls.h"
#include "hole/FallState.h"
#include "platform/geometry/Spline.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_ASSET(TrafficCarData, "traffic", FIELDS(baseSpeed, splineSpeedCurve, pushOffEndOfSplineForce));
REGISTER_COMPONENT(TrafficCarSimple,
                   FIELDS(laneSpline, currentSplinePos, _r, _data, _isDriving, startPosition, rotationOffset,
                          _isIdling),
                   OPERATIONS(SetupOnSpline, SplineUpdate, StartDrive, GetIsDriving));

void TrafficCarSimple::OnStart() {
    if (!_r)
        _r = Get<Rigidbody>();
    _r->isKinematic = true;
    startPosition = Owner().Position();
    if (!laneSpline) {
        Log::Error("{}: the lane car has no lane", Owner().Path());
        return;
    }
    SetupOnSpline();
}

void TrafficCarSimple::SetupOnSpline() {
    startPosition = Owner().Position();
    currentSplinePos = laneSpline->ClosestParameter(startPosition);
    SplineUpdate();
}

Vector3 TrafficCarSimple::LanePosition() const {
    // The spline gives only x and z; the height stays the one the car was placed at.
    return WithY(laneSpline->PositionAt(currentSplinePos), startPosition.y);
}

void TrafficCarSimple::SplineUpdate() {
    const float yaw = EulerAngles(laneSpline->OrientationAt(currentSplinePos)).y + rotationOffset;
    Owner().SetPose(LanePosition(), Euler({0, yaw, 0}));
}

void TrafficCarSimple::OnUpdate() {
    if (DebugControls::Key(KeyCode::F))
        StartDrive();
    if (_isIdling && laneSpline)
        Owner().SetPosition(LanePosition());
}

void TrafficCarSimple::StartDrive() {
    if (_isDriving)
        return;
    if (!laneSpline || !_data) {
        Log::Error("{}: the lane car needs a lane and its data to drive", Owner().Path());
        return;
    }
    _drive = StartRoutine(DriveRoutine());
}

Routine TrafficCarSimple::DriveRoutine() {
    _isIdling = false;
    _isDriving = true;
    // A car further along its lane reaches full speed sooner: from 0.5 the ramp takes 2 seconds,
    // from 0 the minimum of 0.25 makes it 4.
    const float rampRate = std::max(currentSplinePos, MIN_RAMP_RATE);
    for (float ramp = 0; currentSplinePos < 1;) {
        ramp = std::clamp(ramp + Time::Delta() * rampRate, 0.0f, 1.0f);
        currentSplinePos +=
            _data->splineSpeedCurve.Evaluate(currentSplinePos) * _data->baseSpeed * Time::Delta() * ramp;
        SplineUpdate();
        co_await NextFrame();
    }
    PushOff();
}

void TrafficCarSimple::PushOff() {
    if (const Ref<FallState> fallState = Get<FallState>())
        fallState->freezeUntilCamera = 0;
    // This must come before the push, since a kinematic body does not respond to forces.
    _r->isKinematic = false;
    _r->AddForce(-Owner().Right() * _data->pushOffEndOfSplineForce, ForceMode::VelocityChange);
    _isDriving = false;
}
