#pragma once

#include "platform/math/Math.h"

/// A point that is pulled towards its target by a damped spring. Its owner calls `Update` once a frame.
struct SpringVector3 {
    float AngularFrequency = 10; ///< Radians a second.
    float DampingRatio = 1;      ///< Below 1 it overshoots; above 1 it is sluggish.
    Vector3 TargetValue{};
    Vector3 CurrentPos{};
    Vector3 CurrentVelocity{};
    bool useUnscaledTime = false;

    SpringVector3() = default;
    SpringVector3(float angularFreq, float damping) : AngularFrequency(angularFreq), DampingRatio(damping) {}

    void Update();
};
