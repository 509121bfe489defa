#pragma once

#include "platform/math/Math.h"

enum class PointerEvent {
    Enter, ///< Like `Exit`, for areas only: colliders are not hovered.
    Exit,
    Down,
    Up,     ///< To whatever took the press, wherever it is released.
    Click,  ///< Pressed and released over the same thing.
    Submit, ///< A gamepad's press; only ever sent by the game.
};

/// A second base for a component that wants pointer events: `class Toy final : public Component, public
/// PointerHandler`. They come from the mouse and the first finger, through a `PointerArea` or a collider on the same
/// object.
class PointerHandler {
public:
    /// `position` is in pixels from the bottom left.
    virtual void OnPointer(PointerEvent event, Vector2 position) = 0;

protected:
    ~PointerHandler() = default;
};
