/*
 * Routes each input on a world object to the buttons that object carries. BeginPress drops a
 * finger's old entries, a Down then records the enabled buttons in a list, and later Hold, Up and
 * Tap inputs look buttons up there. Entries outlive the release, until the same finger begins
 * again.
 */
#include "hole/input/WorldButtonPresses.h"

#include "core/buttons/Button.h"
#include "platform/input/Input.h"
#include "props/buttons/Honker.h"

void WorldButtonPresses::BeginPress(int touchIndex) {
    std::erase_if(_hudButtonHit, [&](const ButtonHitData& hit) { return hit.touchIndex == touchIndex; });
    _triedHonk = false;
}

bool WorldButtonPresses::Offer(SceneObject& object, TouchType type, int touchIndex, ControlScheme scheme) {
    if (type == TouchType::Down && Press(object, touchIndex, scheme))
        return true;

    const bool hovers = IsSpoofScheme(scheme) || !Input::Touches().empty();
    for (const Ref<Button> button : object.GetAll<Button>()) {
        if (type == TouchType::Hold)
            Hold(*button);
        else if (type == TouchType::Up || type == TouchType::Tap)
            Release(*button, scheme);
        if (hovers)
            button->Hover();
    }
    return false;
}

// The first object offered in a gamepad press uses up the honk, toy or not, so a toy offered later
// in that press stays silent.
bool WorldButtonPresses::Press(SceneObject& object, int touchIndex, ControlScheme scheme) {
    // A toy hears the mouse and fingers by itself.
    if (scheme == ControlScheme::Gamepad && !std::exchange(_triedHonk, true))
        if (const Ref<Honker> toy = object.Get<Honker>())
            toy->Honk();

    // A disabled button, such as a tab sunk below the screen's edge, lets the press through to the hole.
    std::vector<Ref<Button>> buttons = object.GetAll<Button>();
    std::erase_if(buttons, [](Ref<Button> button) { return !button->IsEnabled(); });
    for (const Ref<Button> button : buttons) {
        // Recorded before Do runs, so the list already holds the press whatever the button's
        // action sets off.
        _hudButtonHit.push_back({button, touchIndex});
        button->Do();
    }
    return !buttons.empty();
}

void WorldButtonPresses::Hold(Button& button) const {
    if (button.GetAnyTouchCanHold()) {
        button.Hold();
        return;
    }
    for (const ButtonHitData& hit : _hudButtonHit)
        if (hit.buttonHit == button)
            button.Hold();
}

void WorldButtonPresses::Release(Button& button, ControlScheme scheme) const {
    // Up fires at most once, even if the button is listed twice. With an empty list nothing is
    // called at all.
    bool released = false;
    for (const ButtonHitData& hit : _hudButtonHit) {
        if (hit.buttonHit == button && !std::exchange(released, true))
            button.Up();
        else if (IsTouchScheme(scheme))
            button.OnHoverEnd();
        else
            button.OnHoverStart();
    }
}
