#pragma once

/// A number that is pulled towards its target by a damped spring. Its owner calls `Update` once a frame.
struct SpringFloat {
    float AngularFrequency = 10; ///< Radians a second.
    float DampingRatio = 1;      ///< Below 1 it overshoots; above 1 it is sluggish.
    float TargetValue = 0;       ///< Where the spring pulls `CurrentValue`, in its units.
    float CurrentValue = 0;      ///< The number now; `Update` moves it.
    float CurrentVelocity = 0;   ///< Change of `CurrentValue` per second.
    bool useUnscaledTime = false;

    SpringFloat() = default;
    SpringFloat(float angularFreq, float damping) : AngularFrequency(angularFreq), DampingRatio(damping) {}

    void Update();
};
