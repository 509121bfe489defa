#pragma once

#include "platform/input/ButtonState.h"
#include "platform/input/Controls.h"
#include "platform/math/Math.h"

#include <array>
#include <string>

/// The state of one gamepad. Do not keep one across frames: it may be unplugged.
class Gamepad {
public:
    static constexpr int NO_ID = -1;
    static constexpr float DEAD_ZONE = 0.2f; ///< Deflection below this reads as 0; the rest is stretched to 0..1.

    Gamepad() = default;
    Gamepad(int id, std::string name) : _id(id), _name(std::move(name)) {}

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    bool IsConnected() const { return _id != NO_ID; }

    const ButtonState& Button(GamepadControl control) const { return _buttons[static_cast<size_t>(control)]; }
    float Value(GamepadControl control) const { return _values[static_cast<size_t>(control)]; } ///< 0..1
    Vector2 Deflection(Stick stick) const; ///< At most 1 long, +y away from the player.
    bool AnyButtonIsPressed() const;       ///< Sticks and triggers do not count.
    bool AnyButtonWasPressed() const;

    void BeginFrame();
    void Set(GamepadControl control, float rawValue);
    void SetStick(Stick stick, Vector2 rawDeflection);
    void ReleaseAll();

private:
    static constexpr size_t CONTROL_COUNT = static_cast<size_t>(GamepadControl::Count);

    void Store(GamepadControl control, float value);

    int _id = NO_ID;
    std::string _name;
    std::array<float, CONTROL_COUNT> _values{};
    std::array<ButtonState, CONTROL_COUNT> _buttons{};
};
