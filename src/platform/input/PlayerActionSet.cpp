/*
 * Recomputes the actions of every living set from their bindings, and gives a newly pressed
 * control to an action that waits for one. Sets enter a shared list when built and leave it when
 * destroyed, and `UpdateAll` walks that list. Within a set the actions update before `Listen`
 * runs, so a control bound in this pass first moves its action in the next one.
 */
#include "platform/input/PlayerActionSet.h"

#include "platform/base/PerRun.h"
#include "platform/input/Input.h"

#include <optional>
#include <utility>

namespace {

struct LivingSets {
    std::vector<PlayerActionSet*> sets;
};

/// The control that went down in this frame. A stick presses two at once, so the stronger counts.
std::optional<InputBinding> FindNewPress(bool includeMouseButtons) {
    // Only a strictly greater value replaces the choice, so on a tie the earlier control stays:
    // keys before gamepad controls before mouse buttons. Of two stick directions pressed at 0.9
    // and 0.4, the first is taken.
    std::optional<InputBinding> strongest;
    const auto consider = [&]<class Control>(Control count, auto stateOf) {
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const auto control = static_cast<Control>(i);
            if (stateOf(control).WasPressed() && (!strongest || InputBinding(control).Value() > strongest->Value()))
                strongest = control;
        }
    };
    consider(KeyCode::Count, Input::Key);
    consider(GamepadControl::Count, [](GamepadControl control) { return Input::ActiveGamepad().Button(control); });
    if (includeMouseButtons)
        consider(MouseButton::Count, Input::Mouse);
    return strongest;
}

} // namespace

void PlayerAction::Update() {
    // The old value is kept for `HasChanged`, and the new one starts from 0, so an action without
    // bindings reads 0. Bindings at 0.3 and 0.8 give 0.8, not their sum.
    _lastValue = std::exchange(_value, 0.0f);
    for (const InputBinding& binding : _bindings)
        _value = std::max(_value, binding.Value());
    _state.BeginFrame();
    _state.Set(_value > 0);
}

PlayerActionSet::PlayerActionSet() {
    PerRun<LivingSets>().sets.push_back(this);
}

PlayerActionSet::~PlayerActionSet() {
    std::erase(PerRun<LivingSets>().sets, this);
}

PlayerAction& PlayerActionSet::CreateAction(std::string name) {
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier, such as a derived set's fields, stay valid.
    return _actions.emplace_back(std::move(name));
}

void PlayerActionSet::UpdateAll() {
    const std::vector<PlayerActionSet*>& sets = PerRun<LivingSets>().sets;
    for (size_t i = 0; i < sets.size(); ++i) { // A listening callback may make another set.
        for (PlayerAction& action : sets[i]->_actions)
            action.Update();
        if (sets[i]->IsListeningForBinding())
            sets[i]->Listen();
    }
}

// A refusal returns with `_listening` still set, so the next new press is tried in a later update.
void PlayerActionSet::Listen() {
    PlayerAction& action = *_listening;
    const std::optional<InputBinding> binding = FindNewPress(listenOptions.includeMouseButtons);
    if (!binding || (listenOptions.onBindingFound && !listenOptions.onBindingFound(action, *binding)))
        return;

    if (const std::string_view reason = ReasonToReject(action, *binding); !reason.empty()) {
        if (listenOptions.onBindingRejected)
            listenOptions.onBindingRejected(action, *binding, reason);
        return;
    }
    // Done before `onBindingAdded` is called, so that callback can start listening for another
    // action without having it cancelled here.
    StopListeningForBinding();
    action._bindings.push_back(*binding);
    if (listenOptions.onBindingAdded)
        listenOptions.onBindingAdded(action, *binding);
}

// An empty answer means accepted. The limit is checked first: with `maxBindings` at 2, an action
// that has two is refused a third. The search for duplicates covers all actions of this set,
// `action` included, but no other set.
std::string_view PlayerActionSet::ReasonToReject(const PlayerAction& action, const InputBinding& binding) const {
    const auto hasBinding = [&](const PlayerAction& other) { return std::ranges::count(other._bindings, binding) > 0; };
    if (listenOptions.maxBindings > 0 && action._bindings.size() >= listenOptions.maxBindings)
        return "the action has all the bindings it may have";
    if (std::ranges::any_of(_actions, hasBinding))
        return "that control is already bound";
    return {};
}
