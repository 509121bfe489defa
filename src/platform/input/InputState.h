#pragma once

#include "platform/input/Input.h"

#include <optional>
#include <vector>

/// The state of every device, and how events change it. `Input` is its public face.
class InputState {
public:
    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys{};
    std::array<ButtonState, static_cast<size_t>(MouseButton::Count)> mouseButtons{};
    Vector2 mousePosition{};
    float mouseWheel = 0;

    std::vector<Touch> touches;
    ButtonState pointer;       ///< The left mouse button or the first finger.
    ButtonState secondPointer; ///< The right mouse button or a second finger.
    Vector2 pointerPosition{};

    std::vector<Gamepad> gamepads;
    InputDevice lastDevice = InputDevice::Mouse;

    void BeginFrame();
    /// Whether the event would hide an earlier one of this frame from the game, and so must wait for the next.
    bool MustWait(const InputEvent& event) const;
    void Apply(const InputEvent& event);
    void ReleaseEverything();
    void EndFrame();

    const Gamepad& ActiveGamepad() const;

private:
    void MoveMouse(Vector2 position);
    void BeginTouch(const InputEvent& event);
    void MoveTouch(const InputEvent& event, TouchPhase phase);
    void DisconnectGamepad(int id);
    void ApplyToGamepad(const InputEvent& event);
    void Use(InputDevice device);

    std::optional<int> _firstFinger; ///< The one that came down on an empty screen, until it is lifted.
    int _activeGamepad = Gamepad::NO_ID;
    Vector2 _mouseRestPosition{}; ///< Where the mouse lay when another device took over.
};
