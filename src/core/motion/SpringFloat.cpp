/*
 * Moves the number one frame on: the frame's time, scaled or unscaled, goes to the shared solver,
 * which overwrites value and velocity in place, so both carry over to the next call.
 */
#include "core/motion/SpringFloat.h"

#include "core/motion/Spring.h"
#include "platform/scene/Register.h"

REGISTER_RECORD(SpringFloat,
                FIELDS(AngularFrequency, DampingRatio, TargetValue, CurrentValue, CurrentVelocity, useUnscaledTime));

void SpringFloat::Update() {
    const float seconds = useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    Spring::CalcDampedSimpleHarmonicMotion(CurrentValue, CurrentVelocity, TargetValue, seconds, AngularFrequency,
                                           DampingRatio, CurrentValue, CurrentVelocity);
}
