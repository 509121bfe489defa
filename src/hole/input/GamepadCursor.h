#pragma once

#include "hole/input/PointerInput.h"
#include "platform/base/Ref.h"

#include <vector>

class SceneObject;

/// The point on screen that the stick moves. It runs on unscaled time, so that it also works the pause menu.
class GamepadCursor {
public:
    /// The drawn disc's radius, in heights of the screen. A press reaches a world button anywhere under the disc, not
    /// only under its centre, or a thin post would need a steadier thumb than a stick or the keys allow.
    static constexpr float REACH = 0.028f;

    /// Pixels: points under the disc around its centre, in rings outwards to its rim.
    static std::vector<Vector3> PointsAround(Vector3 centre);

    /// `speed` is in pixels per second on a screen 600 pixels high; `responsiveness` is per second.
    void Update(float speed, float responsiveness);
    /// Tells the interface elements under the cursor what the player does, and those that it has left.
    void SendInterfaceEvents(TouchType type);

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
    std::vector<Ref<SceneObject>> _elementsUnder;
};
