/*
 * Names a bound control and reads its current value from `Input`, choosing by the type that the
 * variant holds.
 */
#include "platform/input/InputBinding.h"

#include "platform/content/Enumeration.h"
#include "platform/input/Input.h"

std::string_view InputBinding::Name() const {
    return std::visit([](auto enumerator) { return EnumName(enumerator); }, control);
}

std::string_view InputBinding::DeviceName() const {
    return IsGamepad() ? "Gamepad" : std::holds_alternative<KeyCode>(control) ? "Keyboard" : "Mouse";
}

float InputBinding::Value() const {
    if (IsGamepad())
        return Input::ActiveGamepad().Value(std::get<GamepadControl>(control));
    // Gamepad controls have returned by now, so whatever is not a key must be a mouse button, and
    // `std::get` cannot throw.
    const KeyCode* key = std::get_if<KeyCode>(&control);
    const ButtonState& button = key ? Input::Key(*key) : Input::Mouse(std::get<MouseButton>(control));
    return button.IsPressed() ? 1.0f : 0.0f;
}
