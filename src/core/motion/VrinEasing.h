#pragma once

#include "platform/math/Easing.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

#include <functional>

class AudioSource;

/// Hosts the tweens of its object, so that they end with it.
class VrinEaseHelper final : public Component {};

/// The engine's easing curves between any two values, and timed tweens along them.
namespace VrinEasing {

// Curves. `value` is the time, 0..1; only `Spring` clamps it.

using Curve = float (*)(float start, float end, float value);

template <EaseType type>
float Along(float start, float end, float value) {
    return LerpUnclamped(start, end, Easing::Evaluate(type, value));
}

inline constexpr Curve EaseInQuad = Along<EaseType::EaseInQuad>;
inline constexpr Curve EaseOutQuad = Along<EaseType::EaseOutQuad>;
inline constexpr Curve EaseInOutQuad = Along<EaseType::EaseInOutQuad>;
inline constexpr Curve EaseInCubic = Along<EaseType::EaseInCubic>;
inline constexpr Curve EaseOutCubic = Along<EaseType::EaseOutCubic>;
inline constexpr Curve EaseInOutCubic = Along<EaseType::EaseInOutCubic>;
inline constexpr Curve EaseInQuart = Along<EaseType::EaseInQuart>;
inline constexpr Curve EaseOutQuart = Along<EaseType::EaseOutQuart>;
inline constexpr Curve EaseInOutQuart = Along<EaseType::EaseInOutQuart>;
inline constexpr Curve EaseInQuint = Along<EaseType::EaseInQuint>;
inline constexpr Curve EaseOutQuint = Along<EaseType::EaseOutQuint>;
inline constexpr Curve EaseInOutQuint = Along<EaseType::EaseInOutQuint>;
inline constexpr Curve EaseInSine = Along<EaseType::EaseInSine>;
inline constexpr Curve EaseOutSine = Along<EaseType::EaseOutSine>;
inline constexpr Curve EaseInOutSine = Along<EaseType::EaseInOutSine>;
inline constexpr Curve EaseInExpo = Along<EaseType::EaseInExpo>;
inline constexpr Curve EaseOutExpo = Along<EaseType::EaseOutExpo>;
inline constexpr Curve EaseInOutExpo = Along<EaseType::EaseInOutExpo>;
inline constexpr Curve EaseInCirc = Along<EaseType::EaseInCirc>;
inline constexpr Curve EaseOutCirc = Along<EaseType::EaseOutCirc>;
inline constexpr Curve EaseInOutCirc = Along<EaseType::EaseInOutCirc>;
inline constexpr Curve Linear = Along<EaseType::Linear>;
inline constexpr Curve Spring = Along<EaseType::Spring>;
inline constexpr Curve EaseInBounce = Along<EaseType::EaseInBounce>;
inline constexpr Curve EaseOutBounce = Along<EaseType::EaseOutBounce>;
inline constexpr Curve EaseInOutBounce = Along<EaseType::EaseInOutBounce>;
inline constexpr Curve EaseInBack = Along<EaseType::EaseInBack>;
inline constexpr Curve EaseOutBack = Along<EaseType::EaseOutBack>;
inline constexpr Curve EaseInOutBack = Along<EaseType::EaseInOutBack>;
inline constexpr Curve EaseInElastic = Along<EaseType::EaseInElastic>;
inline constexpr Curve EaseOutElastic = Along<EaseType::EaseOutElastic>;
inline constexpr Curve EaseInOutElastic = Along<EaseType::EaseInOutElastic>;

/// Between two angles the shorter way round. The result is not wrapped into 0..360.
float Clerp(float start, float end, float value);
/// A swing about zero that dies away.
float Punch(float amplitude, float value);

/// Null for a number that is no `EaseType`.
Curve GetEasingFunction(EaseType easeType);
/// Linear for a number that is no `EaseType`.
float Ease(float start, float end, float t, EaseType easeType);
float Evaluate(EaseType easeType, float t);
float Evaluate(EaseType easeType, float start, float end, float t);
/// These two overshoot when `time` does.
float Ease(float start, float finish, float time);
Vector3 Ease(Vector3 start, Vector3 finish, float time);
/// Never overshoots.
Quaternion Ease(Quaternion start, Quaternion finish, float time);

// Tweens. Each writes its start at once, then a value every frame, then exactly its end, and then calls `onComplete`.
// Starting one never stops another: keep the handle and `Stop` it. None runs on an inactive object.
// A `From` tween ends at the target's current value, and a `To` tween starts there.

using Action = std::function<void()>;
using Target = Ref<SceneObject>;

RoutineHandle EasePosition(Target target, Vector3 start, Vector3 end, float length, EaseType easeType,
                           Action onComplete = {}, bool useUnscaledTime = false);
RoutineHandle EasePositionFrom(Target target, Vector3 start, float length, EaseType easeType, Action onComplete = {},
                               bool useUnscaledTime = false);
RoutineHandle EasePositionTo(Target target, Vector3 end, float length, EaseType easeType, Action onComplete = {},
                             bool useUnscaledTime = false);

RoutineHandle EaseLocalPosition(Target target, Vector3 start, Vector3 end, float length, EaseType easeType,
                                Action onComplete = {}, bool useUnscaledTime = false);
RoutineHandle EaseLocalPositionFrom(Target target, Vector3 start, float length, EaseType easeType,
                                    Action onComplete = {}, bool useUnscaledTime = false);
RoutineHandle EaseLocalPositionTo(Target target, Vector3 end, float length, EaseType easeType, Action onComplete = {},
                                  bool useUnscaledTime = false);

RoutineHandle EaseLocalScale(Target target, Vector3 start, Vector3 end, float length, EaseType easeType,
                             Action onComplete = {}, bool useUnscaledTime = false);
RoutineHandle EaseLocalScaleFrom(Target target, Vector3 start, float length, EaseType easeType, Action onComplete = {},
                                 bool useUnscaledTime = false);
RoutineHandle EaseLocalScaleTo(Target target, Vector3 end, float length, EaseType easeType, Action onComplete = {},
                               bool useUnscaledTime = false);

RoutineHandle EaseLocalRotation(Target target, Quaternion start, Quaternion end, float length, EaseType easeType,
                                Action onComplete = {}, bool useUnscaledTime = false);
RoutineHandle EaseLocalRotationFrom(Target target, Quaternion start, float length, EaseType easeType,
                                    Action onComplete = {}, bool useUnscaledTime = false);
RoutineHandle EaseLocalRotationTo(Target target, Quaternion end, float length, EaseType easeType,
                                  Action onComplete = {}, bool useUnscaledTime = false);

RoutineHandle EaseVolume(Ref<AudioSource> source, float start, float end, float length, EaseType easeType,
                         Action onComplete = {}, bool useUnscaledTime = false);
RoutineHandle EaseVolumeFrom(Ref<AudioSource> source, float start, float length, EaseType easeType,
                             Action onComplete = {}, bool useUnscaledTime = false);
RoutineHandle EaseVolumeTo(Ref<AudioSource> source, float end, float length, EaseType easeType, Action onComplete = {},
                           bool useUnscaledTime = false);

// A tween of anything: `apply` is handed each value.
RoutineHandle RunEase(Component& host, float start, float end, float length, EaseType easeType,
                      std::function<void(float)> apply, Action onComplete = {}, bool useUnscaledTime = false);
RoutineHandle RunEase(Component& host, Vector3 start, Vector3 end, float length, EaseType easeType,
                      std::function<void(Vector3)> apply, Action onComplete = {}, bool useUnscaledTime = false);
RoutineHandle RunEase(Component& host, Quaternion start, Quaternion end, float length, EaseType easeType,
                      std::function<void(Quaternion)> apply, Action onComplete = {}, bool useUnscaledTime = false);

/// Leaves the value where it is, and calls no completion. Harmless when the tween is over.
void StopEase(RoutineHandle tween);
VrinEaseHelper& GetEasingMono(Target target);

} // namespace VrinEasing
