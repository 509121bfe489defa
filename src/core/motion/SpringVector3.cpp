/*
 * Moves the point one frame on: the frame's time, scaled or unscaled, goes to the shared solver,
 * which overwrites position and velocity in place, so both carry over to the next call.
 */
#include "core/motion/SpringVector3.h"

#include "core/motion/Spring.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(SpringVector3,
                FIELDS(AngularFrequency, DampingRatio, TargetValue, CurrentPos, CurrentVelocity, useUnscaledTime));

void SpringVector3::Update() {
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Spring::CalcDampedSimpleHarmonicMotion(CurrentPos, CurrentVelocity, TargetValue, seconds, AngularFrequency,
                                           DampingRatio, CurrentPos, CurrentVelocity);
}
