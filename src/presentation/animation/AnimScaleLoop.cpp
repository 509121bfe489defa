/*
 * Starts a tween that adds the three amounts to the object's scale and swings back, slowing at
 * both ends.
 */
#include "presentation/animation/AnimScaleLoop.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(AnimScaleLoop, FIELDS(xAmt, yAmt, zAmt, time), OPERATIONS(StartAnim));

void AnimScaleLoop::StartAnim() {
    Tween::ScaleBy(Owner(), {xAmt, yAmt, zAmt}, 1).AtSpeed(time).Eased(EaseType::EaseInOutSine).PingPong();
}
