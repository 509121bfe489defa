#pragma once

#include "platform/math/Math.h"

/// The spoofs are a mouse that plays a finger: drag to steer, right button to tap. `Gamepad` is a stick or the keys,
/// which steer the hole and a drawn cursor.
enum class ControlScheme { Mouse, Tablet, Phone, Gamepad, TabletSpoofWithMouse, PhoneSpoofWithMouse };

enum class TouchType { None, Down, Hold, Up, Tap };

/// What one finger or pointer does in this frame.
struct InputData {
    TouchType type = TouchType::None;
    Vector3 touchPos{}; ///< Pixels; z is 0.
};

/// Scales a stick that is pushed along both axes, so that diagonals are no faster.
constexpr float DiagonalFactor(Vector2 stick) {
    return stick.x == 0 || stick.y == 0 ? 1 : 0.7071f;
}

constexpr bool IsTouchScheme(ControlScheme scheme) {
    return scheme == ControlScheme::Tablet || scheme == ControlScheme::Phone;
}
constexpr bool IsSpoofScheme(ControlScheme scheme) {
    return scheme == ControlScheme::TabletSpoofWithMouse || scheme == ControlScheme::PhoneSpoofWithMouse;
}
