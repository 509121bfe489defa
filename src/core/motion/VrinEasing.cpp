/*
 * Runs timed tweens as coroutines and looks up easing curves by number. Position, scale and
 * rotation go through `EaseTransform`, which wraps a setter of the object as a function of one
 * value; volume goes through `RunEase`. Both paths end in `EaseRoutine`, the one loop that keeps
 * time, shapes the elapsed fraction with the chosen curve and hands on the blended value. The
 * `From` and `To` forms read the current value and pass it to the full form. No list of running
 * tweens is kept here, so a caller needs the returned handle to stop one.
 */
#include "core/motion/VrinEasing.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Register.h"

#include <array>

REGISTER_COMPONENT(VrinEaseHelper);

namespace VrinEasing {
namespace {

// Expands the sequence 0, 1, 2... into one instance of `Along` for each number, so slot n holds
// the curve whose `EaseType` has the value n. The order therefore follows the enum and is not
// written out by hand.
template <int... types>
constexpr std::array<Curve, sizeof...(types)> CurvesOf(std::integer_sequence<int, types...>) {
    return {Along<static_cast<EaseType>(types)>...};
}

struct Timing {
    float length;
    EaseType easeType;
    Action onComplete;
    bool useUnscaledTime;
};

// The parameters are taken by value because the coroutine outlives the call that starts it:
// references to the caller's locals would dangle after the first wait.
template <class T>
Routine EaseRoutine(T start, T end, std::function<void(T)> apply, Timing timing) {
    // Written before the first wait, so no frame shows the old value while the tween is already
    // under way.
    apply(start);
    float elapsed = 0;
    while (true) {
        co_await NextFrame();
        // Scaled time stands still while the game's time does, and the tween with it; unscaled
        // time carries on.
        elapsed += timing.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
        // Tested before the division below, so a length of zero never divides: such a tween shows
        // its start, waits one frame and goes to its end.
        if (elapsed >= timing.length)
            break;
        // With a length of 0.5 and frames of 0.2, the curve is asked for 0.4 and then 0.8; the
        // third frame reaches 0.6 seconds and leaves the loop instead.
        apply(Ease(start, end, Evaluate(timing.easeType, elapsed / timing.length)));
    }
    // The end is written as given, not computed from the curve, so neither a long last frame nor
    // rounding shifts it. It comes before the callback, which therefore sees the finished value
    // and may start another tween from it.
    apply(end);
    if (timing.onComplete)
        timing.onComplete();
}

// `T` is deduced from the setter as well as from both ends, so a setter and values of different
// types do not compile together.
template <class T>
RoutineHandle EaseTransform(Target target, void (SceneObject::*set)(T), T start, T end, Timing timing) {
    // Captures the reference and the member pointer by copy, since the function is called long
    // after this one has returned.
    const auto apply = [target, set](T value) { (*target.*set)(value); };
    return GetEasingMono(target).StartRoutine(EaseRoutine<T>(start, end, apply, std::move(timing)));
}

} // namespace

// From 350 to 10 the plain difference is -340, which becomes 20, so halfway gives 360 and the end
// gives 370. A difference of exactly 180 keeps its direction. One correction is enough for angles
// up to 540 apart, which covers any two within 0..360.
float Clerp(float start, float end, float value) {
    float turn = end - start;
    if (std::abs(turn) > 180)
        turn -= 360 * Sign(turn);
    return start + turn * value;
}

float Punch(float amplitude, float value) {
    return amplitude * Easing::Punch(value);
}

Curve GetEasingFunction(EaseType easeType) {
    // Built at compile time and shared by all calls.
    static constexpr auto CURVES = CurvesOf(std::make_integer_sequence<int, Easing::CURVE_COUNT>());
    // A negative number turns into a huge unsigned one, so the single comparison below rejects it
    // along with those past the end.
    const auto index = static_cast<std::size_t>(easeType);
    return index < CURVES.size() ? CURVES[index] : nullptr;
}

float Ease(float start, float end, float t, EaseType easeType) {
    return LerpUnclamped(start, end, Easing::Evaluate(easeType, t));
}

float Evaluate(EaseType easeType, float t) {
    return Easing::Evaluate(easeType, t);
}

// The same blend as the four-argument `Ease`, with the curve named first.
float Evaluate(EaseType easeType, float start, float end, float t) {
    return Ease(start, end, t, easeType);
}

// Unclamped, so that curves which overshoot keep their swing: from 0 to 10, a `time` of 1.1 gives
// 11.
float Ease(float start, float finish, float time) {
    return LerpUnclamped(start, finish, time);
}

Vector3 Ease(Vector3 start, Vector3 finish, float time) {
    return LerpUnclamped(start, finish, time);
}

// Because this does not overshoot, a rotation tween on an overshooting curve stops at its end
// where a position would swing past it.
Quaternion Ease(Quaternion start, Quaternion finish, float time) {
    return Slerp(start, finish, time);
}

RoutineHandle EasePosition(Target target, Vector3 start, Vector3 end, float length, EaseType easeType,
                           Action onComplete, bool useUnscaledTime) {
    return EaseTransform(target, &SceneObject::SetPosition, start, end,
                         {length, easeType, std::move(onComplete), useUnscaledTime});
}

// The end is read at this call, before the tween writes `start` over it. If another tween is still
// moving the target, the end is wherever that one has got to.
RoutineHandle EasePositionFrom(Target target, Vector3 start, float length, EaseType easeType, Action onComplete,
                               bool useUnscaledTime) {
    return EasePosition(target, start, target->Position(), length, easeType, std::move(onComplete), useUnscaledTime);
}

// The start is read once, at this call; later moves of the target by other code are overwritten on
// the tween's next frame.
RoutineHandle EasePositionTo(Target target, Vector3 end, float length, EaseType easeType, Action onComplete,
                             bool useUnscaledTime) {
    return EasePosition(target, target->Position(), end, length, easeType, std::move(onComplete), useUnscaledTime);
}

RoutineHandle EaseLocalPosition(Target target, Vector3 start, Vector3 end, float length, EaseType easeType,
                                Action onComplete, bool useUnscaledTime) {
    return EaseTransform(target, &SceneObject::SetLocalPosition, start, end,
                         {length, easeType, std::move(onComplete), useUnscaledTime});
}

RoutineHandle EaseLocalPositionFrom(Target target, Vector3 start, float length, EaseType easeType, Action onComplete,
                                    bool useUnscaledTime) {
    return EaseLocalPosition(target, start, target->LocalPosition(), length, easeType, std::move(onComplete),
                             useUnscaledTime);
}

RoutineHandle EaseLocalPositionTo(Target target, Vector3 end, float length, EaseType easeType, Action onComplete,
                                  bool useUnscaledTime) {
    return EaseLocalPosition(target, target->LocalPosition(), end, length, easeType, std::move(onComplete),
                             useUnscaledTime);
}

RoutineHandle EaseLocalScale(Target target, Vector3 start, Vector3 end, float length, EaseType easeType,
                             Action onComplete, bool useUnscaledTime) {
    return EaseTransform(target, &SceneObject::SetLocalScale, start, end,
                         {length, easeType, std::move(onComplete), useUnscaledTime});
}

RoutineHandle EaseLocalScaleFrom(Target target, Vector3 start, float length, EaseType easeType, Action onComplete,
                                 bool useUnscaledTime) {
    return EaseLocalScale(target, start, target->LocalScale(), length, easeType, std::move(onComplete),
                          useUnscaledTime);
}

RoutineHandle EaseLocalScaleTo(Target target, Vector3 end, float length, EaseType easeType, Action onComplete,
                               bool useUnscaledTime) {
    return EaseLocalScale(target, target->LocalScale(), end, length, easeType, std::move(onComplete), useUnscaledTime);
}

RoutineHandle EaseLocalRotation(Target target, Quaternion start, Quaternion end, float length, EaseType easeType,
                                Action onComplete, bool useUnscaledTime) {
    return EaseTransform(target, &SceneObject::SetLocalRotation, start, end,
                         {length, easeType, std::move(onComplete), useUnscaledTime});
}

RoutineHandle EaseLocalRotationFrom(Target target, Quaternion start, float length, EaseType easeType, Action onComplete,
                                    bool useUnscaledTime) {
    return EaseLocalRotation(target, start, target->LocalRotation(), length, easeType, std::move(onComplete),
                             useUnscaledTime);
}

RoutineHandle EaseLocalRotationTo(Target target, Quaternion end, float length, EaseType easeType, Action onComplete,
                                  bool useUnscaledTime) {
    return EaseLocalRotation(target, target->LocalRotation(), end, length, easeType, std::move(onComplete),
                             useUnscaledTime);
}

RoutineHandle EaseVolume(Ref<AudioSource> source, float start, float end, float length, EaseType easeType,
                         Action onComplete, bool useUnscaledTime) {
    // The clamp keeps overshooting curves within 0..1, and applies to the given start and end too.
    const auto apply = [source](float volume) { source->volume = Clamp01(volume); };
    return RunEase(GetEasingMono(source->Owner()), start, end, length, easeType, apply, std::move(onComplete),
                   useUnscaledTime);
}

RoutineHandle EaseVolumeFrom(Ref<AudioSource> source, float start, float length, EaseType easeType, Action onComplete,
                             bool useUnscaledTime) {
    return EaseVolume(source, start, source->volume, length, easeType, std::move(onComplete), useUnscaledTime);
}

RoutineHandle EaseVolumeTo(Ref<AudioSource> source, float end, float length, EaseType easeType, Action onComplete,
                           bool useUnscaledTime) {
    return EaseVolume(source, source->volume, end, length, easeType, std::move(onComplete), useUnscaledTime);
}

// The routine belongs to the `host` that the caller picks, not to a `VrinEaseHelper`. Whatever
// `apply` and `onComplete` refer to must stay valid until the tween ends or is stopped.
RoutineHandle RunEase(Component& host, float start, float end, float length, EaseType easeType,
                      std::function<void(float)> apply, Action onComplete, bool useUnscaledTime) {
    return host.StartRoutine(
        EaseRoutine(start, end, std::move(apply), {length, easeType, std::move(onComplete), useUnscaledTime}));
}

RoutineHandle RunEase(Component& host, Vector3 start, Vector3 end, float length, EaseType easeType,
                      std::function<void(Vector3)> apply, Action onComplete, bool useUnscaledTime) {
    return host.StartRoutine(
        EaseRoutine(start, end, std::move(apply), {length, easeType, std::move(onComplete), useUnscaledTime}));
}

RoutineHandle RunEase(Component& host, Quaternion start, Quaternion end, float length, EaseType easeType,
                      std::function<void(Quaternion)> apply, Action onComplete, bool useUnscaledTime) {
    return host.StartRoutine(
        EaseRoutine(start, end, std::move(apply), {length, easeType, std::move(onComplete), useUnscaledTime}));
}

// The routine is left at its wait, so the final write and the callback after its loop are not
// reached.
void StopEase(RoutineHandle tween) {
    tween.Stop();
}

// The first tween adds the helper to the object; later ones share it.
VrinEaseHelper& GetEasingMono(Target target) {
    return target->GetOrAdd<VrinEaseHelper>();
}

} // namespace VrinEasing
