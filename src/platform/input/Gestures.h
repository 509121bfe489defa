#pragma once

#include "platform/math/Math.h"

#include <optional>

/// A quick, long stroke, reported in the frame in which it is let go.
struct Swipe {
    Vector2 start{}; ///< Pixels from the bottom left.
    Vector2 end{};
    float angle = 0.0f; ///< Degrees in 0..360, anticlockwise: 0 is to the right, 90 up, 180 to the left.
};

/// A press that has moved. It is seen as `Started` once, `Moved` while it is held, and `Ended` once.
struct Drag {
    enum class Phase { Started, Moved, Ended };

    Phase phase = Phase::Started;
    Vector2 position{};
    Vector2 delta{}; ///< Pixels since the last frame.
};

/// Swipes and drags of the first finger or the left mouse button. Ask in `Update`.
class Gestures {
public:
    static const std::optional<Swipe>& CurrentSwipe();
    static const std::optional<Drag>& CurrentDrag();

    /// For the engine, after `Input::Update`.
    static void Update();
};
