#pragma once

#include "platform/content/Asset.h"
#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

class Rigidbody;
class Spline;

/// The tuning that the lane cars share.
class TrafficCarData final : public Asset {
public:
    float baseSpeed = 0.05f;         ///< Of the lane's parameter per second, where the curve is 1.
    Curve splineSpeedCurve;          ///< The speed's factor over the lane's parameter, 0..1.
    float pushOffEndOfSplineForce{}; ///< Units a second, off the end of the lane.
};

/// A car held in its lane until the rush: then it speeds to the end of the lane and flies off it, free.
class TrafficCarSimple final : public Component {
public:
    /// The least ramp rate, per second, so that a car at the start of its lane gets going too.
    static constexpr float MIN_RAMP_RATE = 0.25f;

    Ref<Spline> laneSpline;
    float currentSplinePos = 0; ///< The lane's parameter, 0..1.
    Ref<Rigidbody> _r;          ///< By default, this object's.
    Ref<TrafficCarData> _data;
    bool _isDriving = false;
    Vector3 startPosition{};   ///< Its height is kept along the lane.
    float rotationOffset = 90; ///< Degrees of yaw from the lane's heading.
    bool _isIdling = true;

    void SetupOnSpline();
    void SplineUpdate();
    /// Ignored while it drives.
    void StartDrive();
    bool GetIsDriving() const { return _isDriving; }

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector3 LanePosition() const;
    Routine DriveRoutine();
    void PushOff();

    RoutineHandle _drive;
};
