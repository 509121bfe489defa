#pragma once

#include "platform/input/Controls.h"
#include "platform/math/Math.h"

#include <string>

/// One thing that a device or the window reported. Real events are translated into these, and tests and the robot
/// make their own: `Input::Send(InputEvent::Key(KeyCode::Space, true))`.
struct InputEvent {
    enum class Type {
        Key,
        MouseMove,
        MouseButton,
        MouseWheel,
        TouchBegin,
        TouchMove,
        TouchEnd,
        GamepadConnected,
        GamepadDisconnected,
        GamepadControl,
        GamepadStick,
        Focus,
        Suspend,
        Resize,
        Quit,
    };

    Type type = Type::Quit;
    int id = 0;         ///< Which finger or gamepad.
    int code = 0;       ///< A KeyCode, MouseButton, GamepadControl or Stick.
    float value = 0.0f; ///< 0 for released, 1 for pressed; notches for the wheel.
    Vector2 vector{};   ///< Pixels from the bottom left, a stick's deflection, or the window's size.
    std::string name{}; ///< A gamepad's product name.
    /// Seconds before the frame that takes it, as the device's own clock tells. Below 0 for an event sent between two
    /// frames, as by the robot and the tests: it counts from the start of the time that the next frame stands for.
    float ago = -1;

    static InputEvent Key(KeyCode key, bool pressed);
    static InputEvent MouseMove(Vector2 position);
    static InputEvent Mouse(MouseButton button, bool pressed);
    static InputEvent MouseWheel(float notches);
    static InputEvent TouchBegin(int finger, Vector2 position);
    static InputEvent TouchMove(int finger, Vector2 position);
    static InputEvent TouchEnd(int finger, Vector2 position);
    static InputEvent GamepadConnected(int gamepad, std::string name = "Gamepad");
    static InputEvent GamepadDisconnected(int gamepad);
    /// A button (0 or 1) or a trigger (0..1) of a connected gamepad.
    static InputEvent GamepadButton(int gamepad, GamepadControl control, float value);
    /// `deflection` is -1..1 on each axis, +y away from the player, before the dead zone.
    static InputEvent GamepadStick(int gamepad, Stick stick, Vector2 deflection);
    static InputEvent Focus(bool focused);
    /// The application was minimised or sent to the background, or came back.
    static InputEvent Suspend(bool suspended);
    /// Drags the window to that size in pixels. A real window needs no event: `Screen` watches its size.
    static InputEvent Resize(int width, int height);
    static InputEvent Quit();
};
