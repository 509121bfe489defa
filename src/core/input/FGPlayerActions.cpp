/*
 * Fills a new action set with default bindings for keyboard, mouse and gamepad, and sets what
 * happens while the player picks a binding of their own. CreateWithDefaultBindings runs both steps
 * before handing the set to its owner.
 */
#include "core/input/FGPlayerActions.h"

#include "platform/base/Log.h"

namespace {

constexpr std::size_t MAX_BINDINGS_PER_ACTION = 6;

void Bind(PlayerAction& action, std::initializer_list<InputBinding> bindings) {
    for (const InputBinding& binding : bindings)
        action.AddDefaultBinding(binding);
}

} // namespace

std::unique_ptr<FGPlayerActions> FGPlayerActions::CreateWithDefaultBindings() {
    auto actions = std::make_unique<FGPlayerActions>();
    actions->AddDefaultBindings();
    actions->SetListenOptions();
    return actions;
}

void FGPlayerActions::AddDefaultBindings() {
    using Key = KeyCode;
    using Pad = GamepadControl;

    Bind(Interact, {Key::X, Key::Space, Pad::Action1, MouseButton::Left});
    Bind(Back, {Key::C, Key::LeftControl, Key::LeftCommand, MouseButton::Right, Pad::Action3, Pad::Back});
    Bind(Cancel, {Pad::Action2});
    Bind(Pause, {Key::Escape, Pad::Command});

    // Move has the left stick alone; arrow keys and WASD feed the Arrow and Alt actions below.
    Bind(Left, {Pad::LeftStickLeft});
    Bind(Right, {Pad::LeftStickRight});
    Bind(Up, {Pad::LeftStickUp});
    Bind(Down, {Pad::LeftStickDown});

    Bind(ArrowLeft, {Pad::DPadLeft, Key::LeftArrow});
    Bind(ArrowRight, {Pad::DPadRight, Key::RightArrow});
    Bind(ArrowUp, {Pad::DPadUp, Key::UpArrow});
    Bind(ArrowDown, {Pad::DPadDown, Key::DownArrow});

    Bind(AltUp, {Key::W, Pad::RightStickUp});
    Bind(AltDown, {Key::S, Pad::RightStickDown});
    Bind(AltLeft, {Key::A, Pad::RightStickLeft});
    Bind(AltRight, {Key::D, Pad::RightStickRight});

    Bind(TriggerLeft, {Pad::LeftTrigger});
    Bind(TriggerRight, {Pad::RightTrigger});
}

void FGPlayerActions::SetListenOptions() {
    listenOptions.includeMouseButtons = true;
    // Back already starts with six bindings, the full allowance.
    listenOptions.maxBindings = MAX_BINDINGS_PER_ACTION;
    // Escape ends the listening and returns false, so it is not taken as the new binding. The
    // callback keeps a pointer to this set, which must therefore stay at its address; the
    // unique_ptr can change hands without moving it.
    listenOptions.onBindingFound = [this](PlayerAction&, const InputBinding& binding) {
        const bool cancels = binding == InputBinding(KeyCode::Escape);
        if (cancels)
            StopListeningForBinding();
        return !cancels;
    };
    listenOptions.onBindingAdded = [](PlayerAction&, const InputBinding& binding) {
        Log::Info("Binding added... {}: {}", binding.DeviceName(), binding.Name());
    };
    listenOptions.onBindingRejected = [](PlayerAction&, const InputBinding&, std::string_view reason) {
        Log::Info("Binding rejected... {}", reason);
    };
}
