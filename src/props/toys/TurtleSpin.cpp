/*
 * Turns the model by a random angle at each accepted press, plays a sound, and takes no further
 * press until the reset.
 */
#include "props/toys/TurtleSpin.h"

#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TurtleSpin, BASE(Button), FIELDS(model, spinSpeed, resetTime, spinSound, canSpin),
                   OPERATIONS(ResetSpin));

void TurtleSpin::Do() {
    constexpr int LEAST_DEGREES = 270, EXTRA_DEGREES = 45;
    if (!std::exchange(canSpin, false))
        return;
    const auto degrees = static_cast<float>(LEAST_DEGREES + Random::RangeInt(0, EXTRA_DEGREES));
    // The duration grows with the angle, which keeps the average speed the same: 300 degrees at
    // 100 a second take 3 seconds.
    Tween::RotateBy(model, Vec3::UP * degrees, degrees / spinSpeed).Eased(EaseType::EaseOutQuint);
    Audio::PlayAt(spinSound, Vec3::ZERO);
    CallAfter("ResetSpin", resetTime);
}
