/*
 * Starts changes of an object's position, rotation or scale, or of a plain number, and hands back
 * a handle for steering them. Each starter has the object's `TweenRunner` make a `RunningTween`
 * and wraps a reference to it. The chained settings then write straight into that tween, which the
 * runner first reads when it next animates, so a chain finished in the same expression counts from
 * the first tick. `ScaleFrom` and `ApproachScale` also write the scale at once.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/TweenRunner.h"
#include "platform/scene/World.h"

namespace {

using enum RunningTween::Channel;
using enum RunningTween::Motion;

/// After its nominal time, an approach has e to the minus this left to go.
constexpr float APPROACH_RATE = 4;

// The first tween on an object adds the runner and later ones share it. Conflicts and
// `StopScaling` depend on this, as they look through a single runner's list.
TweenRunner& RunnerOf(Ref<SceneObject> object) {
    return object->GetOrAdd<TweenRunner>();
}

// The handle is taken by value, so the coroutine keeps its own copy while suspended. An empty
// handle ends the loop before any wait for a frame.
Routine UntilEnded(Tween tween) {
    while (tween)
        co_await NextFrame();
}

} // namespace

Tween::Tween(RunningTween& running) : _running(running) {}

Tween Tween::MoveTo(Ref<SceneObject> object, Vector3 position, float seconds) {
    return Tween(RunnerOf(object).Start(Position, To, position, seconds));
}

Tween Tween::MoveBy(Ref<SceneObject> object, Vector3 offset, float seconds) {
    return Tween(RunnerOf(object).Start(Position, By, offset, seconds));
}

Tween Tween::MoveAlong(Ref<SceneObject> object, const std::vector<Vector3>& points, float seconds) {
    // There is no last point to read from an empty list. A zero move stands in and keeps the
    // duration, so waiting on the tween and `Then` work as they do for a real path.
    if (points.empty())
        return MoveBy(object, Vec3::ZERO, seconds);
    RunningTween& tween = RunnerOf(object).Start(Position, Along, points.back(), seconds);
    tween.path.SetPoints(points);
    return Tween(tween);
}

Tween Tween::RotateTo(Ref<SceneObject> object, Vector3 degrees, float seconds) {
    return Tween(RunnerOf(object).Start(Rotation, To, degrees, seconds));
}

Tween Tween::LookTo(Ref<SceneObject> object, Vector3 point, float seconds) {
    return Tween(RunnerOf(object).Start(Rotation, Look, point, seconds));
}

Tween Tween::RotateBy(Ref<SceneObject> object, Vector3 degrees, float seconds) {
    return Tween(RunnerOf(object).Start(Rotation, By, degrees, seconds));
}

Tween Tween::ScaleTo(Ref<SceneObject> object, Vector3 scale, float seconds) {
    return Tween(RunnerOf(object).Start(Scale, To, scale, seconds));
}

Tween Tween::ScaleBy(Ref<SceneObject> object, Vector3 amount, float seconds) {
    return Tween(RunnerOf(object).Start(Scale, By, amount, seconds));
}

Tween Tween::ScaleFrom(Ref<SceneObject> object, Vector3 scale, float seconds) {
    // This must come before the scale is overwritten below. If a whole-scale tween is already
    // under way, its goal counts as home, not the passing value: an object growing from 0 to 1
    // that stands at 0.4 still returns to 1. Otherwise home is the present scale.
    const Vector3 home = RunnerOf(object).StopScaling().value_or(object->LocalScale());
    object->SetLocalScale(scale);
    return ScaleTo(object, home, seconds);
}

Tween Tween::ShakePosition(Ref<SceneObject> object, Vector3 amount, float seconds) {
    return Tween(RunnerOf(object).Start(Position, Shake, amount, seconds));
}

Tween Tween::ShakeRotation(Ref<SceneObject> object, Vector3 degrees, float seconds) {
    return Tween(RunnerOf(object).Start(Rotation, Shake, degrees, seconds));
}

Tween Tween::PunchScale(Ref<SceneObject> object, Vector3 amount, float seconds) {
    return Tween(RunnerOf(object).Start(Scale, Punch, amount, seconds));
}

Tween Tween::Value(Ref<SceneObject> object, float from, float to, float seconds, std::function<void(float)> apply) {
    // The goal holds only the signed distance in x, so 10 to 4 gives -6. The values themselves are
    // worked out in the callback below, which owns copies of both ends.
    RunningTween& tween = RunnerOf(object).Start(Number, By, {to - from, 0, 0}, seconds);
    // Unclamped, so a fraction beyond 1 overshoots: from 0 to 10, a fraction of 1.1 hands out 11.
    tween.report = [from, to, apply = std::move(apply)](float fraction) { apply(LerpUnclamped(from, to, fraction)); };
    return Tween(tween);
}

void Tween::ApproachScale(SceneObject& object, Vector3 scale, float seconds, TweenAxes axes) {
    // The exponential makes the result independent of the frame rate: two frames of 0.05 s leave
    // the same remainder as one of 0.1 s. With `seconds` at 0.5, a frame of 0.1 s leaves e^-0.8,
    // about 0.45, so the share is 0.55. A duration of 0 or less jumps straight to the goal and
    // avoids the division.
    const float share = seconds > 0 ? 1 - std::exp(-APPROACH_RATE * Time::Delta() / seconds) : 1;
    object.SetLocalScale(Pick(axes, Lerp(object.LocalScale(), scale, share), object.LocalScale()));
}

void Tween::StopAll(Ref<SceneObject> object) {
    // `Get` rather than `GetOrAdd`, so that stopping does not give a runner to an object that
    // never had a tween.
    if (const Ref<TweenRunner> runner = object->Get<TweenRunner>())
        runner->Stop();
}

void Tween::StopNamed(Ref<SceneObject> object, std::string_view name) {
    if (const Ref<TweenRunner> runner = object->Get<TweenRunner>())
        runner->Stop(name);
}

void Tween::StopNamed(std::string_view name) {
    for (const Ref<TweenRunner>& runner : World::FindAll<TweenRunner>(Search::All))
        runner->Stop(name);
}

// The member pointer chooses which field to write. Once the tween has ended the handle is empty
// and the setting is dropped. The returned copy refers to the same tween, so every link of a chain
// changes that one tween.
template <class T>
Tween Tween::With(T RunningTween::*setting, T value) const {
    if (_running)
        (*_running).*setting = std::move(value);
    return *this;
}

Tween Tween::Eased(EaseType ease) const {
    return With(&RunningTween::ease, ease);
}

Tween Tween::Local() const {
    return With(&RunningTween::local, true);
}

Tween Tween::Only(TweenAxes axes) const {
    return With(&RunningTween::axes, axes);
}

Tween Tween::After(float delaySeconds) const {
    return With(&RunningTween::delay, delaySeconds);
}

Tween Tween::AtSpeed(float speed) const {
    return With(&RunningTween::speed, speed);
}

Tween Tween::PingPong() const {
    return With(&RunningTween::pingPong, true);
}

Tween Tween::Unscaled() const {
    return With(&RunningTween::unscaled, true);
}

Tween Tween::Named(std::string name) const {
    return With(&RunningTween::name, std::move(name));
}

// There is one callback per tween, so a second `Then` replaces the first.
Tween Tween::Then(std::function<void()> onComplete) const {
    return With(&RunningTween::onComplete, std::move(onComplete));
}

// Ending the tween here does not call `onComplete`; the runner does that only when the time has
// run out.
void Tween::Stop() const {
    if (_running)
        _running->End();
}

Routine Tween::operator co_await() const {
    return UntilEnded(*this);
}
