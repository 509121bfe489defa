#pragma once

#include "hole/input/PointerInput.h"
#include "platform/base/Ref.h"

#include <vector>

class Camera;
class SceneObject;

/// The point on screen that the stick or the keys move. It runs on the time that the hand really held them, so that a
/// hold moves it as far at any frame rate, and it works the pause menu too. It stays on the screen, and in play it
/// keeps within reach of the hole that the same stick carries.
class GamepadCursor {
public:
    /// The drawn disc's radius, in heights of the screen. A press reaches a world button anywhere under the disc, not
    /// only under its centre, or a thin post would need a steadier thumb than a stick or the keys allow.
    static constexpr float REACH = 0.028f;
    /// In play, the farthest it goes from the hole, in heights of the screen.
    static constexpr float LEASH = 0.3f;

    /// Pixels: points under the disc around its centre, in rings outwards to its rim.
    static std::vector<Vector3> PointsAround(Vector3 centre);

    /// `speed` is in pixels per second on a screen 600 pixels high; `responsiveness` is per second.
    void Update(float speed, float responsiveness);
    /// Puts it on that button, as the camera films it, and keeps it there as the button moves into place, until the
    /// hand moves it or the button goes: a screen that opens offers its first button.
    void Focus(SceneObject& button, Ref<Camera> camera);
    /// Keeps it on the button that it was put on, while another device is in use.
    void FollowFocus() { FollowFocus(false); }
    /// Tells the interface elements under the cursor what the player does, and those that it has left. A press ends a
    /// focus: the button has been taken up, and a cursor that went on following it as it shrinks away would drift.
    void SendInterfaceEvents(TouchType type);

    /// Pixels; z is 0.
    Vector3 Position() const { return _position; }
    void Center();
    /// The hole is open and the stick steers it.
    static bool CarriesTheHole();
    void Save() { _savedPosition = _position; }
    /// Back to where `Save` found it, which ends a focus.
    void Recall() {
        _position = _savedPosition;
        _focus = nullptr;
    }
    void SetSensitivity(int sensitivity);

private:
    Vector3 _position{}, _savedPosition{};
    void Move(float pixelsPerSecond, float responsiveness);
    void FollowFocus(bool handMoved);
    void KeepOnScreen();
    void KeepNearTheHole();

    Vector2 _inertia{};
    Ref<SceneObject> _focus;
    Ref<Camera> _focusCamera;
    float _sensitivity = 1;
    std::vector<Ref<SceneObject>> _elementsUnder;
};
