/*
 * Moves one channel of an object over time, or reports a bare fraction. `Tick` counts time and
 * returns true once the delay is over, until `Begin` records the start values and the travel;
 * `Apply` relies on both. Absolute motions set values outright, while relative ones add offsets to
 * whatever the object does otherwise.
 */
#include "platform/animation/RunningTween.h"

#include "platform/base/Time.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr double SHAKES_PER_SECOND = 30;

bool Overlap(TweenAxes a, TweenAxes b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

} // namespace

Vector3 Pick(TweenAxes axes, Vector3 chosen, Vector3 others) {
    return {Overlap(axes, TweenAxes::X) ? chosen.x : others.x, Overlap(axes, TweenAxes::Y) ? chosen.y : others.y,
            Overlap(axes, TweenAxes::Z) ? chosen.z : others.z};
}

bool RunningTween::Tick() {
    _elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    return !_begun && _elapsed >= delay;
}

// Relative motions add up, so they conflict with nothing. Absolute rotations conflict even on
// separate axes, because each writes all three angles.
bool RunningTween::ConflictsWith(const RunningTween& other) const {
    return channel == other.channel && !IsRelative() && !other.IsRelative() &&
           (Overlap(axes, other.axes) || channel == Channel::Rotation);
}

void RunningTween::Begin(const SceneObject& object) {
    _begun = true;
    _start = Get(object);
    _startRotation = object.Rotation();
    _travel = IsRelative() ? goal : Pick(axes, goal - _start, Vec3::ZERO);
    // Takes the shorter way round: from 350 to 10 degrees the travel is 20, not -340.
    if (channel == Channel::Rotation && motion == Motion::To)
        _travel = {DeltaAngle(0, _travel.x), DeltaAngle(0, _travel.y), DeltaAngle(0, _travel.z)};
    if (motion == Motion::Shake)
        _shakeSeed = static_cast<std::uint64_t>(Random::RangeInt(0, 1 << 30));
    // Comes after the shortening, so those 20 degrees at speed 10 take 2 seconds.
    if (speed > 0)
        seconds = (motion == Motion::Along ? path.Length() : Length(_travel)) / speed;
}

void RunningTween::Apply(SceneObject& object) {
    // Without a duration it goes straight to the end, which also avoids dividing by zero.
    const double legsRun = seconds > 0 && !IsComplete() ? (_elapsed - delay) / seconds : 1;
    const auto legs = static_cast<float>(std::fmod(legsRun, 2));
    const float fraction = EasedFraction(legs);
    if (channel == Channel::Number)
        report(fraction);
    else if (IsRelative())
        SetOffset(object, OffsetAt(legs));
    else if (motion == Motion::Along)
        Set(object, path.PositionAt(fraction));
    else if (motion == Motion::Look)
        object.SetRotation(SlerpUnclamped(_startRotation, LookRotation(goal - object.Position()), fraction));
    else if (channel == Channel::Rotation)
        Set(object, _start + _travel * fraction);
    else
        Set(object, Pick(axes, fraction == 1 ? goal : _start + _travel * fraction, Get(object)));
}

/// `legs` runs from 0 to 1 on the way out, and on to 2 on the way back.
float RunningTween::EasedFraction(float legs) const {
    // The way back eases afresh from its own start; with linear easing, 1.25 legs give 0.75.
    // Exactly 1 at the turn lets `Apply` set the goal itself, free of rounding.
    return legs == 1 ? 1 : legs < 1 ? Easing::Evaluate(ease, legs) : 1 - Easing::Evaluate(ease, legs - 1);
}

Vector3 RunningTween::OffsetAt(float legs) const {
    const float progress = ::PingPong(legs, 1);
    if (motion == Motion::Punch)
        return goal * Easing::Punch(progress);
    if (motion == Motion::By)
        return goal * EasedFraction(legs);
    // The seed changes 30 times a second, so all frames within one step get the same jolt,
    // whatever the frame rate. The strength falls to 0 at the end of the leg.
    RandomGenerator jolt(_shakeSeed + static_cast<std::uint64_t>(_elapsed * SHAKES_PER_SECOND));
    return goal * Vector3{jolt.Range(-1, 1), jolt.Range(-1, 1), jolt.Range(-1, 1)} * (1 - progress);
}

Vector3 RunningTween::Get(const SceneObject& object) const {
    if (channel == Channel::Position)
        return local ? object.LocalPosition() : object.Position();
    if (channel == Channel::Rotation)
        return local ? object.LocalEulerAngles() : object.EulerAngles();
    return object.LocalScale();
}

void RunningTween::Set(SceneObject& object, Vector3 value) const {
    if (channel == Channel::Position)
        local ? object.SetLocalPosition(value) : object.SetPosition(value);
    else if (channel == Channel::Rotation)
        local ? object.SetLocalEulerAngles(value) : object.SetEulerAngles(value);
    else
        object.SetLocalScale(value);
}

// Only the change since the last frame is applied, so whatever else moves the object meanwhile is kept.
void RunningTween::SetOffset(SceneObject& object, Vector3 offset) {
    if (offset == _offset)
        return;
    // Rotations do not subtract like vectors: the old offset is undone by its inverse before the
    // new one is applied.
    if (channel == Channel::Rotation)
        object.RotateLocal(Inverse(Euler(_offset)) * Euler(offset));
    else
        Set(object, Get(object) + (offset - _offset));
    _offset = offset;
}
