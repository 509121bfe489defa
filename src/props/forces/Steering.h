#pragma once

#include "platform/math/Math.h"

/// A clamped proportional controller: how a body is pushed to close a gap without overshooting it.
struct Steering {
    float toVelocity; ///< Speed wanted for each unit of the gap.
    float maxVelocity;
    float gain; ///< Force for each unit of speed lacking.
    float maxForce;

    Vector3 Force(Vector3 gap, Vector3 velocity) const {
        return ClampLength((ClampLength(gap * toVelocity, maxVelocity) - velocity) * gain, maxForce);
    }
};
