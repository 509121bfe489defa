#pragma once

/// Turns the left and right arrows into steps through a list: one for the press, and more while it is held.
class ArrowRepeat {
public:
    /// Call once a frame. Gives -1 for a step left, 1 for a step right, or 0. Left wins when both are held.
    int Update();
    /// Makes a held arrow wait out the initial delay again.
    void Reset();

private:
    float _arrowHoldNavTimer = 0;
    bool _arrowHoldPastInitialDelay = false;
};
