/*
 * Keeps hover and press state from pointer events, fires `onClick`, and eases `face` towards the
 * matching scale on each update.
 */
#include "platform/input/pointer/CanvasButton.h"

#include "platform/input/pointer/CanvasGroup.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CanvasButton, BASE(PointerArea), FIELDS(onClick, interactable, face, hoverScale, pressedScale));

bool CanvasButton::IsInteractable() const {
    return interactable && CanvasGroup::IsInteractable(Owner());
}

void CanvasButton::OnPointer(PointerEvent event, Vector2) {
    switch (event) {
    case PointerEvent::Enter: _isHovered = true; break;
    // Leaving also ends the press, so coming back with the button held shows only the hover.
    case PointerEvent::Exit: _isHovered = _isPressed = false; break;
    case PointerEvent::Down: _isPressed = true; break;
    case PointerEvent::Up: _isPressed = false; break;
    case PointerEvent::Click:
    case PointerEvent::Submit:
        // Hover and press are tracked even while locked; only the firing is held back.
        if (IsInteractable())
            onClick.Invoke();
    }
}

void CanvasButton::OnUpdate() {
    constexpr float EASE_RATE = 20; // Per second.
    if (!face)
        return;
    const float scale = !IsInteractable() ? 1 : _isPressed ? pressedScale : _isHovered ? hoverScale : 1;
    // Unscaled time keeps this moving while the game is paused. A 0.02 s frame covers 20 * 0.02 =
    // 0.4 of the way, so 1 moves to 1.024 on its way to 1.06.
    face->SetLocalScale(Lerp(face->LocalScale(), Vector3(scale), EASE_RATE * Time::UnscaledDelta()));
}
