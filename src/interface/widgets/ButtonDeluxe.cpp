/*
 * Turns presses, holds and hovers into colour, scale, sound, rumble and event calls. Two scales
 * are kept apart: the content's swells and shrinks under the pointer, while the owner's shows or
 * hides the whole button, each with its own ease handle. Setup records the resting values that
 * later changes are measured from, so the methods that change the owner's scale or the colour call
 * it first, even ahead of OnStart.
 */
#include "interface/widgets/ButtonDeluxe.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvRumbleManager.h"
#include "hole/input/HolePositionRaycast.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/text/StyledText.h"

REGISTER_COMPONENT(ButtonDeluxe, BASE(Button),
                   FIELDS(onTouch, onHold, onRelease, content, animateScale, animateColor, normalColor, hoverColor,
                          touchColor, _stm, materialIndex, onTouchSound, onReleaseSound, useHapticFeedback, _easeTime,
                          anyTouchCanHold),
                   OPERATIONS(RevertNormalColor));

namespace {

constexpr float HOVER_SCALE = 1.1f;
constexpr float PRESSED_SCALE = 0.9f;
constexpr float HOVER_END_SLOWDOWN = 1.1f;
constexpr float SHOW_TIME = 0.2f;
constexpr Vector3 HIDDEN_SCALE{0, 0.333f, 0};

} // namespace

void ButtonDeluxe::OnStart() {
    SetAnyTouchCanHold(anyTouchCanHold);
    Setup();
}

void ButtonDeluxe::Setup() {
    if (std::exchange(_setup, true))
        return;
    if (animateColor) {
        if (_stm)
            normalColor = _stm->color;
        else if (const Ref<Material> material = ColoredMaterial())
            normalColor = material->GetColor();
        // Kept separately because SetNormalColor overwrites normalColor, and RevertNormalColor
        // needs the authored one.
        originalNormalColor = normalColor;
    }
    if (animateScale)
        SetContentScale(content->LocalScale());
    _startButtonScale = Owner().LocalScale();
}

void ButtonDeluxe::OnDisable() {
    _isHeld = false;
    // Two cases: if only the component was disabled, the hover ends with its usual ease; if the
    // object itself went inactive, colour and size are put back at once.
    if (Owner().IsActive()) {
        if (GetIsHovering())
            OnHoverEnd();
    } else if (_setup) {
        // A press often closes the button's own screen, which must not come back with the button still down.
        SetColorImmediately(normalColor);
        if (animateScale && content)
            content->SetLocalScale(_startContentScale);
    }
}

void ButtonDeluxe::Do() {
    if (!IsEnabled())
        return;
    // A gamepad's cursor sends no hover, and it is a hover's end that brings the button back to rest.
    Hover();
    Audio::Play(onTouchSound);
    SetColorImmediately(touchColor);
    if (animateScale) {
        // A hover ease still running would otherwise go on writing the scale and undo the pressed
        // size.
        _currentEase.Stop();
        content->SetLocalScale(_startContentScale * PRESSED_SCALE);
    }
    // Set before the listeners run, so GetIsHeld is already true inside onTouch.
    _isHeld = true;
    onTouch.Invoke();
    if (useHapticFeedback && RM::nuvRumbleManager)
        RM::nuvRumbleManager->Haptic_ButtonDown();
}

bool ButtonDeluxe::Hold() {
    if (!IsEnabled())
        return false;
    Hover();
    _isHeld = true;
    onHold.Invoke();
    return true;
}

void ButtonDeluxe::Up() {
    if (!IsEnabled())
        return;
    SetColorImmediately(normalColor);
    if (animateScale)
        Audio::Play(onReleaseSound);
    // Returns to the hover size, not to rest; OnHoverEnd does the rest. Content that rests at 2
    // goes to 1.8 when pressed, 2.2 on release and 2 when the hover ends.
    EaseContentTo(HOVER_SCALE, _easeTime, EaseType::EaseOutBack);
    onRelease.Invoke();
    // Cleared after onRelease, so its listeners still see the button as held.
    _isHeld = false;
    if (useHapticFeedback && RM::nuvRumbleManager)
        RM::nuvRumbleManager->Haptic_ButtonUp();
}

void ButtonDeluxe::OnHoverStart() {
    if (!IsEnabled())
        return;
    SetColorImmediately(hoverColor);
    EaseContentTo(HOVER_SCALE, _easeTime, EaseType::EaseOutQuad);
}

void ButtonDeluxe::OnHoverEnd() {
    // A finger that slides off sends no release.
    _isHeld = false;
    if (!Owner().IsActive())
        return;
    SetColorImmediately(normalColor);
    EaseContentTo(1, _easeTime * HOVER_END_SLOWDOWN, EaseType::EaseOutBack);
}

void ButtonDeluxe::EaseContentTo(float factor, float seconds, EaseType ease) {
    if (!animateScale)
        return;
    _currentEase.Stop();
    // The target is a multiple of the resting size, never of the current one, so interrupted eases
    // do not add up.
    _currentEase = VrinEasing::EaseLocalScaleTo(content, _startContentScale * factor, seconds, ease, {}, true);
}

void ButtonDeluxe::SetButtonActive(bool active, bool anim) {
    // Has to come before any scaling, or a button hidden before OnStart would record the hidden
    // scale as its normal size.
    Setup();
    Get<Collider>()->SetEnabled(active);
    const Vector3 scale = active ? _startButtonScale : HIDDEN_SCALE;
    _buttonScaleEase.Stop();
    // An inactive owner gets its scale at once, without an ease.
    if (anim && Owner().IsActive())
        _buttonScaleEase = VrinEasing::EaseLocalScaleTo(Owner(), scale, SHOW_TIME, EaseType::EaseOutQuad);
    else
        Owner().SetLocalScale(scale);
    _isActive = active;
}

void ButtonDeluxe::SetNormalColor(Color c) {
    Setup();
    normalColor = c;
    SetColorImmediately(c);
}

void ButtonDeluxe::RevertNormalColor() {
    Setup();
    SetNormalColor(originalNormalColor);
}

void ButtonDeluxe::SetColorImmediately(Color c) {
    Setup();
    if (!animateColor)
        return;
    // A label takes precedence, and the material is then left untouched. With neither, nothing is
    // coloured.
    if (_stm)
        _stm->SetColor(c);
    else if (const Ref<Material> material = ColoredMaterial())
        material->SetColor(c);
}

Ref<Material> ButtonDeluxe::ColoredMaterial() const {
    const Ref<Renderer> renderer = content ? content->GetInChildren<Renderer>(Search::All) : nullptr;
    return renderer ? renderer->GetMaterial(materialIndex) : nullptr;
}

void ButtonDeluxe::Offer() {
    if (RM::raycast)
        RM::raycast->FocusGamepadCursorOn(Owner());
}
