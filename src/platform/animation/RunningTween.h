#pragma once

#include "platform/animation/Tween.h"
#include "platform/math/SplineCurve.h"

/// What stands behind a `Tween` handle.
class RunningTween final : public Object {
public:
    enum class Channel { Position, Rotation, Scale, Number };
    enum class Motion { To, Along, Look, By, Shake, Punch };

    Channel channel = Channel::Number;
    Motion motion = Motion::To;
    Vector3 goal{}; ///< Where it ends, or for a relative motion its amount.
    float seconds = 0;

    EaseType ease = EaseType::EaseOutExpo;
    TweenAxes axes = TweenAxes::All;
    float delay = 0;
    float speed = 0; ///< If above 0, it decides `seconds`.
    bool local = false;
    bool pingPong = false;
    bool unscaled = false;
    std::string name;
    std::function<void()> onComplete;

    SplineCurve path;                  ///< For `Along`.
    std::function<void(float)> report; ///< For `Number`: takes the eased fraction.

    /// Empties its handles. Its runner removes it later.
    void End() { Retire(); }

    /// Counts this frame's time. True in the frame in which the delay runs out.
    bool Tick();
    bool HasBegun() const { return _begun; }
    /// Reads the value that it starts from.
    void Begin(const SceneObject& object);
    void Apply(SceneObject& object);
    bool IsComplete() const { return !pingPong && _elapsed - delay >= seconds; }

    /// Whether both set the same thing outright, and so would fight.
    bool ConflictsWith(const RunningTween& other) const;

private:
    bool IsRelative() const { return motion >= Motion::By; }
    float EasedFraction(float legs) const;
    Vector3 OffsetAt(float legs) const;
    Vector3 Get(const SceneObject& object) const;
    void Set(SceneObject& object, Vector3 value) const;
    void SetOffset(SceneObject& object, Vector3 offset);

    Vector3 _start{};
    Vector3 _travel{};
    Vector3 _offset{}; ///< What a relative motion has added so far.
    Quaternion _startRotation{};
    double _elapsed = 0;
    std::uint64_t _shakeSeed = 0;
    bool _begun = false;
};

/// `chosen` on the given axes, and `others` on the rest.
Vector3 Pick(TweenAxes axes, Vector3 chosen, Vector3 others);
