/*
 * Hides its owner by scaling it to zero on creation, then plays a sound and grows it back after a
 * delay.
 */
#include "interface/title/TitleShake.h"

#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TitleShake, FIELDS(stretchSound, timeBeforeScaleUp), OPERATIONS(ScaleUp, Shake));

namespace {

constexpr float SCALE_UP_TIME = 2;
constexpr float SHAKE_TIME = 1;

} // namespace

void TitleShake::OnCreate() {
    // Read before the next line zeroes the scale, or ScaleUp would have nothing to grow back to.
    originalScale = Owner().LocalScale();
    Owner().SetLocalScale(Vec3::ZERO);
}

void TitleShake::OnStart() {
    CallAfter("ScaleUp", timeBeforeScaleUp);
}

void TitleShake::ScaleUp() {
    Audio::PlayAt(stretchSound, Vec3::ZERO);
    Tween::ScaleTo(Owner(), originalScale, SCALE_UP_TIME);
}

void TitleShake::Shake() {
    Tween::ScaleTo(Owner(), Vec3::ONE, SHAKE_TIME);
}
