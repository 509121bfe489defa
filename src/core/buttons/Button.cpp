/*
 * Turns repeated `Hover` calls into one start and one end, using a timer that each call refills
 * and each late update runs down.
 */
#include "core/buttons/Button.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(Button, OPERATIONS(Do, Up, SetAnyTouchCanHold));

void Button::Do() {
    Log::Info("Button Super Do - this should never be called. Did you forget to inherit from Button?");
}

void Button::Hover() {
    if (!_isHovering) {
        _isHovering = true;
        OnHoverStart();
    }
    // At 60 frames a second, the 0.085 seconds run out in the sixth late update after the last
    // call.
    _hoverCooldownTimer = HOVER_COOLDOWN;
}

void Button::OnLateUpdate() {
    if (!_isHovering)
        return;
    _hoverCooldownTimer -= Time::UnscaledDelta();
    if (_hoverCooldownTimer <= 0) {
        OnHoverEnd();
        _isHovering = false;
    }
}
