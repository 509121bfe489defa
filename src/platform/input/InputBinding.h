#pragma once

#include "platform/input/Controls.h"

#include <string_view>
#include <variant>

/// One key, mouse button or gamepad control that triggers an action.
struct InputBinding {
    std::variant<KeyCode, MouseButton, GamepadControl> control;

    InputBinding(KeyCode key) : control(key) {}
    InputBinding(MouseButton button) : control(button) {}
    InputBinding(GamepadControl gamepadControl) : control(gamepadControl) {}

    std::string_view Name() const;       ///< "Space", "Left", "Action1"
    std::string_view DeviceName() const; ///< "Keyboard", "Mouse" or "Gamepad"
    bool IsGamepad() const { return std::holds_alternative<GamepadControl>(control); }
    float Value() const; ///< 0..1, now.

    bool operator==(const InputBinding&) const = default;
};
