#pragma once

/// Anything that is pressed or not, with its change since the last frame.
class ButtonState {
public:
    bool IsPressed() const { return _now; }
    bool WasPressed() const { return _now && !_before; }  ///< It went down in this frame.
    bool WasReleased() const { return !_now && _before; } ///< It came up in this frame.

    void BeginFrame() { _before = _now; }
    void Set(bool pressed) { _now = pressed; }

    /// True when setting it would erase a change that the game has yet to see.
    bool WouldUndo(bool pressed) const { return _now != _before && pressed == _before; }

private:
    bool _now = false;
    bool _before = false;
};
