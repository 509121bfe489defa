/*
 * Starts one tween that runs to and fro, after no delay or a random one of up to a single leg.
 */
#include "presentation/movers/SineUpDown.h"

#include "platform/animation/Tween.h"
#include "platform/math/Random.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SineUpDown, FIELDS(dist, time, randomizeDelay), OPERATIONS(BeginTween));

void SineUpDown::OnStart() {
    CallAfter("BeginTween", randomizeDelay ? Random::Range(0, time) : 0);
}

void SineUpDown::BeginTween() {
    Tween::MoveBy(Owner(), Vec3::UP * dist, time).Local().Eased(EaseType::EaseInOutSine).PingPong();
}
