/*
 * Owns the tweens of one object and advances them in the animation phase. Stopping only marks a
 * tween as ended; `OnAnimate` erases the marked ones after its loop, so indexes stay valid while
 * callbacks start or stop others.
 */
#include "platform/animation/TweenRunner.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(TweenRunner);

RunningTween& TweenRunner::Start(RunningTween::Channel channel, RunningTween::Motion motion, Vector3 goal,
                                 float seconds) {
    // Each tween has its own allocation, so references to it survive when a callback makes the
    // vector grow.
    RunningTween& tween = *_tweens.emplace_back(std::make_unique<RunningTween>());
    tween.channel = channel;
    tween.motion = motion;
    tween.goal = goal;
    tween.seconds = seconds;
    return tween;
}

void TweenRunner::Stop(std::optional<std::string_view> name) {
    for (const auto& tween : _tweens)
        if (tween->IsAlive() && (!name || tween->name == *name))
            tween->End();
}

std::optional<Vector3> TweenRunner::StopScaling() {
    std::optional<Vector3> goal;
    for (const auto& tween : _tweens) {
        if (tween->IsAlive() && tween->channel == RunningTween::Channel::Scale &&
            tween->motion == RunningTween::Motion::To && tween->axes == TweenAxes::All) {
            goal = tween->goal;
            tween->End();
        }
    }
    return goal;
}

void TweenRunner::OnAnimate() {
    // Callbacks may start more tweens; those wait for the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i)
        if (_tweens[i]->IsAlive())
            Advance(*_tweens[i]);
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

void TweenRunner::Advance(RunningTween& tween) {
    // Conflicts are settled when the delay runs out, not at `Start`, so a delayed tween leaves the
    // earlier one running until then. `tween` has not begun yet, which keeps it from ending
    // itself.
    if (tween.Tick()) {
        for (const auto& other : _tweens)
            if (other->IsAlive() && other->HasBegun() && other->ConflictsWith(tween))
                other->End();
        tween.Begin(Owner());
    }
    if (!tween.HasBegun())
        return;

    Guarded(*this, "a tween", [&] { tween.Apply(Owner()); });
    // `Apply` may run a callback that stops this very tween, which then must not complete.
    if (tween.IsAlive() && tween.IsComplete()) {
        // Ended before the callback, so its handle already reads as empty there.
        tween.End();
        if (tween.onComplete)
            Guarded(*this, "the end of a tween", tween.onComplete);
    }
}
