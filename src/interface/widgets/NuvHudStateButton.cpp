/*
 * Drives a tab through four states: each change sets the label and animator trigger, slides the
 * holder to that state's height, and enables the button only for Unread and Read. SetState may
 * come before OnStart, which then leaves the chosen state alone.
 */
#include "interface/widgets/NuvHudStateButton.h"

#include "core/motion/VrinEasing.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Register.h"
#include "platform/text/StyledText.h"

REGISTER_COMPONENT(NuvHudStateButton, PRIORITY(-10),
                   FIELDS(buttonHolder, _transitionTime, _button, textMesh, disabledText, unreadText, readText, anim));

namespace {

struct Place {
    float height; ///< Above the authored position.
    EaseType ease;
};

/// By state.
constexpr Place PLACES[] = {{-2, EaseType::EaseInBack},
                            {-0.275f, EaseType::EaseOutExpo},
                            {0.2f, EaseType::EaseOutElastic},
                            {0, EaseType::EaseOutElastic}};

} // namespace

void NuvHudStateButton::OnStart() {
    if (!_startPosition)
        SetState(State::Hidden, true);
}

void NuvHudStateButton::SetState(State newState, bool force) {
    // A tab being hidden keeps its old text while it sinks out of view.
    if (newState != State::Hidden) {
        ShowText(newState == State::Disabled ? disabledText : newState == State::Unread ? unreadText : readText);
        SetUnread(newState == State::Unread);
    }
    SlideTo(newState, force);
    _button->SetEnabled(newState == State::Unread || newState == State::Read);
}

void NuvHudStateButton::ShowText(const std::string& text) {
    if (textMesh)
        textMesh->SetText(text);
}

void NuvHudStateButton::SetUnread(bool unread) {
    // The unread trigger needs an active animator with a controller; the read trigger is sent
    // regardless.
    if (!anim || (unread && !(anim->HasController() && anim->Owner().IsActive())))
        return;
    // Clears the opposite trigger, so that one still pending cannot fire after this one.
    anim->ResetTrigger(unread ? "OnRead" : "OnUnread");
    anim->SetTrigger(unread ? "OnUnread" : "OnRead");
}

void NuvHudStateButton::SlideTo(State state, bool force) {
    // Taken once, before the first move, so offsets never accumulate. From an authored height of
    // 1, Hidden lies at -1, Disabled at 0.725, Unread at 1.2 and Read at 1.
    if (!_startPosition)
        _startPosition = buttonHolder->LocalPosition();
    // The table is indexed by the enum's value, so both must keep the same order.
    const Place& place = PLACES[static_cast<int>(state)];
    const Vector3 target = *_startPosition + Vec3::UP * place.height;
    _slide.Stop();
    if (force || !buttonHolder->IsActive())
        buttonHolder->SetLocalPosition(target);
    else
        _slide = VrinEasing::EaseLocalPositionTo(buttonHolder, target, _transitionTime, place.ease, {}, true);
}
