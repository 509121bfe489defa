/*
 * Drives a spring between shown and faint from how long its object has stayed still, and writes
 * the result to the renderers gathered at start.
 */
#include "core/input/CursorFader.h"

#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CursorFader);

void CursorFader::OnStart() {
    _renderers = Owner().GetAllInChildren<Renderer>(Search::All);
    _alphaSpring.useUnscaledTime = true;
}

void CursorFader::OnUpdate() {
    constexpr float SMALLEST_MOVE = 0.01f, PAUSED_TIME_SCALE = 0.01f;

    if (Distance(Owner().Position(), _lastPosition) > SMALLEST_MOVE)
        _idleTimer = 0;
    _lastPosition = Owner().Position();

    // Idle for 4 seconds gives 0, but a time scale of 0.01 or less holds the target at 1.
    _alphaSpring.TargetValue = _idleTimer <= IDLE_TIME_BEFORE_FADE || Time::Scale() <= PAUSED_TIME_SCALE ? 1 : 0;
    _alphaSpring.Update();
    SetAlpha(_alphaSpring.CurrentValue);
    _idleTimer += Time::Delta();
}

void CursorFader::SetAlpha(float alpha) {
    static const PropertyId ALPHA = "_Alpha";
    for (const Ref<Renderer> renderer : _renderers)
        renderer->PropertyBlock().SetFloat(ALPHA, Lerp(ALPHA_MIN, 1.0f, alpha));
}
