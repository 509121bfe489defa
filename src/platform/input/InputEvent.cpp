/*
 * Builds input events, each factory filling just the fields that its type uses and leaving the
 * rest at their defaults. `ago` therefore stays below 0, which marks an event without a device
 * time; whoever knows the time has to set it afterwards. `InputState` and `Input` read the fields
 * back according to `type`.
 */
#include "platform/input/InputEvent.h"

InputEvent InputEvent::Key(KeyCode key, bool pressed) {
    // The flag becomes 1 or 0, and the receiver takes anything above 0 as pressed.
    return {.type = Type::Key, .code = static_cast<int>(key), .value = static_cast<float>(pressed)};
}

InputEvent InputEvent::MouseMove(Vector2 position) {
    return {.type = Type::MouseMove, .vector = position};
}

InputEvent InputEvent::Mouse(MouseButton button, bool pressed) {
    return {.type = Type::MouseButton, .code = static_cast<int>(button), .value = static_cast<float>(pressed)};
}

InputEvent InputEvent::MouseWheel(float notches) {
    return {.type = Type::MouseWheel, .value = notches};
}

InputEvent InputEvent::TouchBegin(int finger, Vector2 position) {
    return {.type = Type::TouchBegin, .id = finger, .vector = position};
}

InputEvent InputEvent::TouchMove(int finger, Vector2 position) {
    return {.type = Type::TouchMove, .id = finger, .vector = position};
}

InputEvent InputEvent::TouchEnd(int finger, Vector2 position) {
    return {.type = Type::TouchEnd, .id = finger, .vector = position};
}

InputEvent InputEvent::GamepadConnected(int gamepad, std::string name) {
    return {.type = Type::GamepadConnected, .id = gamepad, .name = std::move(name)};
}

InputEvent InputEvent::GamepadDisconnected(int gamepad) {
    return {.type = Type::GamepadDisconnected, .id = gamepad};
}

InputEvent InputEvent::GamepadButton(int gamepad, GamepadControl control, float value) {
    // Triggers come this way too, so `value` is passed on raw and the dead zone is taken off in
    // `Gamepad::Set`.
    return {.type = Type::GamepadControl, .id = gamepad, .code = static_cast<int>(control), .value = value};
}

InputEvent InputEvent::GamepadStick(int gamepad, Stick stick, Vector2 deflection) {
    // `value` stays 0 here, as the deflection is in `vector`.
    return {.type = Type::GamepadStick, .id = gamepad, .code = static_cast<int>(stick), .vector = deflection};
}

InputEvent InputEvent::Focus(bool focused) {
    return {.type = Type::Focus, .value = static_cast<float>(focused)};
}

InputEvent InputEvent::Suspend(bool suspended) {
    return {.type = Type::Suspend, .value = static_cast<float>(suspended)};
}

InputEvent InputEvent::Resize(int width, int height) {
    // The size travels as floats and is cast back to whole pixels when the event is applied.
    return {.type = Type::Resize, .vector = Vector2(width, height)};
}

InputEvent InputEvent::Quit() {
    return {.type = Type::Quit};
}
