#pragma once

#include "platform/math/Math.h"

/// The point on screen that the stick moves. It runs on unscaled time, so that it also works the pause menu.
class GamepadCursor {
public:
    /// `speed` is in pixels per second on a screen 600 pixels high; `responsiveness` is per second.
    void Update(float speed, float responsiveness);

    /// Pixels; z is 0.
    Vector3 Position() const { return _position; }
    void Center();
    void Save() { _savedPosition = _position; }
    void Recall() { _position = _savedPosition; }
    void SetSensitivity(int sensitivity);

private:
    Vector3 _position{}, _savedPosition{};
    Vector2 _inertia{};
    float _sensitivity = 1;
};
