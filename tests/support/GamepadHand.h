#pragma once

#include "core/RM.h"
#include "hole/input/HolePositionRaycast.h"
#include "platform/input/Input.h"

/// A player's thumb on the first gamepad.
namespace GamepadHand {

inline void PlugIn() {
    if (Input::Gamepads().empty())
        Input::Send(InputEvent::GamepadConnected(0));
}

/// Tilts the stick for one frame. True, with the stick let go, once the cursor is at that point of the screen.
inline bool SteerCursorTo(Vector2 point) {
    constexpr float CLOSE_ENOUGH = 8, FULL_TILT_DISTANCE = 200, LEAST_TILT = 0.35f;
    PlugIn();
    const Vector2 way = point - Vector2(RM::raycast->GetCursorPosition());
    const bool there = RM::raycast->GetScheme() == ControlScheme::Gamepad && Length(way) < CLOSE_ENOUGH;
    const float tilt = there ? 0 : Clamp(Length(way) / FULL_TILT_DISTANCE, LEAST_TILT, 1);
    Input::Send(InputEvent::GamepadStick(0, Stick::Left, Normalized(way) * tilt));
    return there;
}

} // namespace GamepadHand
