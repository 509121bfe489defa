/*
 * Moves the water surface with a spring: In and Out only choose a resting height and a damping,
 * and OnUpdate adds the bob, steps the spring and applies the result to position, visibility and
 * material.
 */
#include "hole/substances/WaterAnimation.h"

#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(WaterAnimation, FIELDS(distance, waveOffsetFactor, omegaY, waterPosSpring),
                   OPERATIONS(In, Out, StartOut, SetElectricity));

namespace {

constexpr float DRAINING_DAMPING = 5; ///< Times that of filling.

} // namespace

void WaterAnimation::OnCreate() {
    // Kept before In or Out overwrite it; scaling the spring's own value instead would multiply it
    // by 5 again at each draining.
    _damper = waterPosSpring.DampingRatio;
    StartOut();
}

void WaterAnimation::In() {
    waterPosSpring.DampingRatio = _damper;
    _targetY = MAGIC_Y_VALUE;
}

void WaterAnimation::Out() {
    waterPosSpring.DampingRatio = _damper * DRAINING_DAMPING;
    _targetY = DrainedY();
}

void WaterAnimation::StartOut() {
    _targetY = DrainedY();
    waterPosSpring.CurrentPos = Vec3::UP * _targetY;
    Owner().SetLocalPosition(waterPosSpring.CurrentPos);
    Get<Renderer>()->SetEnabled(false);
}

void WaterAnimation::OnUpdate() {
    _bobTime += Time::Delta();
    const float bob = waveOffsetFactor * std::sin(_bobTime * omegaY);
    waterPosSpring.TargetValue = Vec3::UP * (_targetY + bob);
    waterPosSpring.Update();
    _electricitySpring.Update();

    Renderer& surface = *Get<Renderer>();
    Owner().SetLocalPosition(waterPosSpring.CurrentPos);
    // With distance at -10, drained is -14.1, so the surface shows above -13.1. The bob is added
    // to the limit too, so that it cannot make drained water flicker into view.
    surface.SetEnabled(waterPosSpring.CurrentPos.y > DrainedY() + bob + 1);
    surface.GetMaterial()->SetFloat("_Electricity", _electricitySpring.CurrentValue);
}
