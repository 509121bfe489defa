#pragma once

#include "platform/math/Random.h"

class Playthrough;

/// Sends input at random, as a toddler with every device at once would.
class Monkey {
public:
    explicit Monkey(Playthrough& playthrough);

    /// Does one thing, and lets a little time pass.
    void Act();
    /// Lets go of everything, unplugs the gamepads and restores the window.
    void TidyUp();

private:
    void Click();
    void PressAButton();
    void Drag();
    void ChaseAThing();
    void Touch();
    void PressKey();
    void UseGamepad();
    void PlugGamepad();
    void ChangeFocus();
    void Resize();

    void DragBetween(Vector2 from, Vector2 to);
    void Tap(Vector2 point);
    void Dawdle(int mostFrames);
    Vector2 AnyPoint();
    bool Coin() { return _random.Value() < 0.5f; }

    Playthrough& _playthrough;
    RandomGenerator _random;
    unsigned _fingersDown = 0;
};
