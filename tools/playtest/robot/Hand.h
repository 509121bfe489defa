#pragma once

#include "platform/math/Math.h"

#include <functional>
#include <memory>

enum class InputKind;

/// The robot's only way to act: it sends the events that one kind of device would send, at the speed of a person.
class Hand {
public:
    /// `nextFrame` lets the game run for a frame.
    static std::unique_ptr<Hand> For(InputKind input, std::function<void()> nextFrame);

    explicit Hand(std::function<void()> nextFrame) : _nextFrame(std::move(nextFrame)) {}
    virtual ~Hand() = default;

    /// Spends a frame, or a few, moving the hole towards that point of the ground.
    virtual void Steer(Vector3 goal) = 0;
    virtual void LetGo() = 0;
    /// Presses and releases at that point of the screen.
    virtual void Press(Vector2 point) = 0;
    virtual void Launch() = 0;
    /// Presses the key or button that pauses. False if the device has none.
    virtual bool PressPause() = 0;

protected:
    void Wait(float seconds) const;

    const std::function<void()> _nextFrame;
};
