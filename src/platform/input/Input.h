#pragma once

#include "platform/base/Signal.h"
#include "platform/input/ButtonState.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"

#include <span>
#include <string_view>

/// What the player is doing in this frame: `Input::Key(KeyCode::Escape).WasPressed()`.
///
/// A press is never lost: when its release arrives within the same frame, the release waits for the next one.
/// Touches never act as a mouse; use `Pointer()` for "a click or a finger".
class Input {
public:
    static const ButtonState& Key(KeyCode key);
    static const ButtonState& Mouse(MouseButton button);
    static Vector3 MousePosition(); ///< Pixels from the bottom left; z is 0.
    static float MouseWheel();      ///< Notches turned in this frame, positive away from the player.
    static bool AnyIsPressed();     ///< A key, a mouse or gamepad button, or a finger is down.

    /// Fingers in the order in which they came down, including those lifted in this frame.
    static std::span<const Touch> Touches();

    /// The left mouse button or the first finger, and where the one used last is.
    static const ButtonState& Pointer();
    static Vector3 PointerPosition();

    /// Connected gamepads, in the order in which they were plugged in.
    static std::span<const Gamepad> Gamepads();
    /// The gamepad used last. With none connected, one on which nothing is ever pressed.
    static const Gamepad& ActiveGamepad();
    /// Shakes the active gamepad at `intensity` (0..1) until the time is up or `StopRumble`.
    static void Rumble(float intensity, float seconds = 60.0f);
    static void StopRumble() { Rumble(0.0f, 0.0f); }
    static float RumbleIntensity(); ///< What the active gamepad is doing now.

    /// `Gamepad` only while one is connected; plugging one in does not count as using it. A key that goes down makes
    /// it `Keyboard`, and a mouse button or a move of more than a few pixels `Mouse` again.
    static InputDevice LastDevice();

    /// -1..1. "Horizontal" and "Vertical" are the arrow keys, W A S D, and the active gamepad's left stick or d-pad;
    /// "Vertical" is positive downwards. Names that begin with "HorizontalRight" or "VerticalRight" are the active
    /// gamepad's right stick, positive right and up.
    static float Axis(std::string_view name);
    /// "Horizontal" and "Vertical" (as `Axis` gives them) held for a while.
    struct Steering {
        float seconds = 0;
        Vector2 axes{};
    };
    /// How those two axes went over the time that this frame stands for, oldest first, as the devices timed their
    /// presses and pushes: a key held for 0.15 s counts as 0.15 s at any frame rate, also when it was let go within
    /// the frame in which it went down. The spans add up to `Time::RealDelta()`, or to a quarter of a second at most.
    static std::span<const Steering> SteeringOverFrame();
    /// "Touch1" (left mouse button or first finger), "Touch2" (right mouse button or second finger), and
    /// "joystick button 0" to "joystick button 3" (`Action1` to `Action4`).
    static const ButtonState& Button(std::string_view name);

    /// Shows or hides the system's mouse pointer over the window.
    static void SetCursorVisible(bool visible);
    static bool IsCursorVisible();

    static bool HasFocus();
    /// The window gained or lost the focus. Losing it lets go of everything that was held.
    static Signal<bool>& FocusChanged();
    /// The application was minimised or sent to the background (true), or came back.
    static Signal<bool>& Suspended();

    /// Queues an event for the next frame. Real devices come through here too.
    static void Send(InputEvent event);

    /// For the engine: applies the queued events at the start of a frame.
    static void Update();
};
