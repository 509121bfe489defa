/*
 * Turns raw gamepad readings into values of 0..1, each with a pressed state beside it. `Set` and
 * `SetStick` take off the dead zone and pass the result to `Store`, which writes value and button
 * together so that the two agree. `BeginFrame` has to run before a frame's new readings, or
 * presses would not show as changes.
 */
#include "platform/input/Gamepad.h"

#include <span>

namespace {

// Relies on the enumeration listing its buttons before `LeftTrigger`, and the triggers and sticks
// from there on.
constexpr auto BUTTON_COUNT = static_cast<size_t>(GamepadControl::LeftTrigger);

struct StickControls {
    GamepadControl left, right, up, down;
};

StickControls ControlsOf(Stick stick) {
    using enum GamepadControl;
    return stick == Stick::Left ? StickControls{LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown}
                                : StickControls{RightStickLeft, RightStickRight, RightStickUp, RightStickDown};
}

} // namespace

Vector2 Gamepad::Deflection(Stick stick) const {
    const auto [left, right, up, down] = ControlsOf(stick);
    return {Value(right) - Value(left), Value(up) - Value(down)};
}

bool Gamepad::AnyButtonIsPressed() const {
    return std::ranges::any_of(std::span(_buttons).first(BUTTON_COUNT), &ButtonState::IsPressed);
}

bool Gamepad::AnyButtonWasPressed() const {
    return std::ranges::any_of(std::span(_buttons).first(BUTTON_COUNT), &ButtonState::WasPressed);
}

void Gamepad::BeginFrame() {
    std::ranges::for_each(_buttons, &ButtonState::BeginFrame);
}

void Gamepad::Set(GamepadControl control, float rawValue) {
    Store(control, InverseLerp(DEAD_ZONE, 1, rawValue));
}

void Gamepad::SetStick(Stick stick, Vector2 rawDeflection) {
    // The dead zone applies to the length, not to each axis, so a slanted push keeps its
    // direction: (0.6, 0) has length 0.6 and becomes (0.5, 0).
    const Vector2 deflection = Normalized(rawDeflection) * InverseLerp(DEAD_ZONE, 1, Length(rawDeflection));
    const auto [left, right, up, down] = ControlsOf(stick);
    Store(left, Clamp01(-deflection.x));
    Store(right, Clamp01(deflection.x));
    Store(up, Clamp01(deflection.y));
    Store(down, Clamp01(-deflection.y));
}

void Gamepad::ReleaseAll() {
    for (size_t control = 0; control < CONTROL_COUNT; ++control)
        Store(static_cast<GamepadControl>(control), 0);
}

void Gamepad::Store(GamepadControl control, float value) {
    _values[static_cast<size_t>(control)] = value;
    _buttons[static_cast<size_t>(control)].Set(value > 0);
}
