#pragma once

#include "platform/math/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

enum class InputKind;

/// What the robot wants of the drone's remote in this frame: each of them -1, 0 or 1.
struct Flight {
    int forward = 0, strafe = 0, climb = 0, turn = 0;
};

/// What a press is after.
struct Aim {
    Vector2 point;                       ///< Where on the screen to aim.
    std::function<bool(Vector2)> isOver; ///< Whether a press at that point of the screen would land on it.
    /// Where it is now, as it moves; nothing once it has gone. Without it, it stays at `point`.
    std::function<std::optional<Vector2>()> follow;
};

enum class Pressing {
    Pressed,
    GaveWay,   ///< `stop` held on the way.
    Gone,      ///< What it aimed at went before the cursor reached it.
    OutOfTime, ///< The cursor never came over it, and it pressed nothing.
};

/// Where on the screen the remote's key of that id can be pressed, if it shows.
using RemoteKeys = std::function<std::optional<Vector2>(std::string_view)>;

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
    /// Seconds that a stick or the keys spend bringing the cursor over what they aim at, before giving up.
    static constexpr float LONGEST_AIM = 6;

    /// Presses and releases there. A stick or the keys move the cursor until it is over what they aim at, as a player
    /// sees it, and press only then. They carry the hole along with the pointer: they give up before pressing once
    /// `stop` holds on the way.
    virtual Pressing Press(const Aim& aim, const std::function<bool()>& stop = {}) = 0;
    virtual void Launch() = 0;
    /// Presses the key or button that pauses. False if the device has none.
    virtual bool PressPause() = 0;
    /// Spends a frame flying the drone with the remote as `wanted` says. A pointer holds one of its keys at a time,
    /// the first of turning, climbing, flying on and sliding that is wanted; a pad or the keys hold them all.
    virtual void Fly(const Flight& wanted, const RemoteKeys& keys) = 0;
    /// Asks the remote to land.
    virtual void Land(const RemoteKeys& keys) = 0;

protected:
    void Wait(float seconds) const;

    const std::function<void()> _nextFrame;
};
