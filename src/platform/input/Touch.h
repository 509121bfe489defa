#pragma once

#include "platform/math/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. It is seen for one frame as `Began` and for one last frame as `Ended` or `Canceled`.
struct Touch {
    int fingerId = 0;
    Vector2 position{};      ///< Pixels from the bottom left.
    Vector2 deltaPosition{}; ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
    bool operator==(const Touch&) const = default;
};
