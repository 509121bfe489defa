#pragma once

#include "core/RM.h"
#include "hole/input/HolePositionRaycast.h"
#include "platform/input/Input.h"

#include <map>

/// A player's fingers on the arrow keys, which move the drawn cursor. A key is on or off, so they let go before the
/// point, and the cursor glides on to it.
class KeyboardHand {
public:
    /// Holds the keys towards that point of the screen for one frame. True, with the keys let go, once the cursor rests
    /// there.
    bool SteerCursorTo(Vector2 point) {
        constexpr float CLOSE_ENOUGH = 8, RESTING = 100; // Pixels, and pixels a second.
        constexpr float GLIDE_SECONDS = 0.08f;
        if (RM::raycast->GetScheme() != ControlScheme::Gamepad) { // Any key brings the cursor out.
            Hold(KeyCode::RightArrow, true);
            return false;
        }
        const Vector2 cursor(RM::raycast->GetCursorPosition());
        const Vector2 velocity = _last ? (cursor - *_last) / Time::UnscaledDelta() : Vector2{};
        _last = cursor;
        const Vector2 way = point - cursor - velocity * GLIDE_SECONDS;
        Hold(KeyCode::RightArrow, way.x > CLOSE_ENOUGH / 2);
        Hold(KeyCode::LeftArrow, way.x < -CLOSE_ENOUGH / 2);
        Hold(KeyCode::UpArrow, way.y > CLOSE_ENOUGH / 2);
        Hold(KeyCode::DownArrow, way.y < -CLOSE_ENOUGH / 2);
        const bool there = Length(point - cursor) < CLOSE_ENOUGH && Length(velocity) < RESTING;
        if (there)
            for (auto& [key, held] : _held)
                Hold(key, false);
        return there;
    }

private:
    void Hold(KeyCode key, bool held) {
        if (std::exchange(_held[key], held) != held)
            Input::Send(InputEvent::Key(key, held));
    }

    std::optional<Vector2> _last;
    std::map<KeyCode, bool> _held;
};
