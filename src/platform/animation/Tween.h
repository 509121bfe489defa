#pragma once

#include "platform/math/Easing.h"
#include "platform/math/Math.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class RunningTween;
class SceneObject;

/// Which components of a position, a scale or Euler angles a tween sets. The others are left alone.
enum class TweenAxes { X = 1, Y = 2, Z = 4, XY = 3, XZ = 5, YZ = 6, All = 7 };

/// A change of an object over time, and a handle to it that reads as empty once it has ended:
///
///     co_await Tween::MoveTo(flag, {0, top, 0}, 0.5f).Local().Only(TweenAxes::Y).Eased(EaseType::EaseInOutCubic);
///
/// Tweens run on scaled time, in the animation phase. They wait while their object is inactive and end with it.
/// A tween *to* a value takes over from an earlier one that sets the same thing; tweens *by* an amount add up.
class Tween {
public:
    // In world space, unless made `Local`.
    static Tween MoveTo(Ref<SceneObject> object, Vector3 position, float seconds);
    static Tween MoveBy(Ref<SceneObject> object, Vector3 offset, float seconds);
    /// Along a smooth curve through the points, from the first.
    static Tween MoveAlong(Ref<SceneObject> object, const std::vector<Vector3>& points, float seconds);
    /// Each Euler angle goes the shorter way round.
    static Tween RotateTo(Ref<SceneObject> object, Vector3 degrees, float seconds);
    /// Turns +z to a point in the world.
    static Tween LookTo(Ref<SceneObject> object, Vector3 point, float seconds);

    /// About the object's own axes, by any number of degrees.
    static Tween RotateBy(Ref<SceneObject> object, Vector3 degrees, float seconds);

    static Tween ScaleTo(Ref<SceneObject> object, Vector3 scale, float seconds);
    /// Adds `amount` to the scale.
    static Tween ScaleBy(Ref<SceneObject> object, Vector3 amount, float seconds);
    /// Takes that scale at once, and returns to the one it had.
    static Tween ScaleFrom(Ref<SceneObject> object, Vector3 scale, float seconds);

    // These die down and leave the object as it was. They take no easing.
    static Tween ShakePosition(Ref<SceneObject> object, Vector3 amount, float seconds);
    static Tween ShakeRotation(Ref<SceneObject> object, Vector3 degrees, float seconds);
    static Tween PunchScale(Ref<SceneObject> object, Vector3 amount, float seconds);

    /// Hands each frame's value to `apply`, for as long as `object` lives.
    static Tween Value(Ref<SceneObject> object, float from, float to, float seconds, std::function<void(float)> apply);

    /// One frame of a damped approach that covers most of the way in `seconds`: call it every frame.
    static void ApproachScale(SceneObject& object, Vector3 scale, float seconds, TweenAxes axes = TweenAxes::All);

    /// Stopped tweens leave the object where it is, and do not complete.
    static void StopAll(Ref<SceneObject> object);
    static void StopNamed(Ref<SceneObject> object, std::string_view name);
    /// On every object.
    static void StopNamed(std::string_view name);

    // Settings, to be chained onto the call that starts the tween.

    /// The default is `EaseOutExpo`.
    Tween Eased(EaseType ease) const;
    /// In the parent's space.
    Tween Local() const;
    /// For `MoveTo`, `RotateTo` and `ScaleTo`.
    Tween Only(TweenAxes axes) const;
    /// The starting value is read when the delay ends.
    Tween After(float delaySeconds) const;
    /// Replaces the duration: units or degrees a second, on average.
    Tween AtSpeed(float speed) const;
    /// Back and forth for ever, eased each way.
    Tween PingPong() const;
    Tween Unscaled() const;
    Tween Named(std::string name) const;
    /// Called when it ends by itself. Capture a `Ref` to anything that is not on the tweened object.
    Tween Then(std::function<void()> onComplete) const;

    Tween() = default;
    explicit operator bool() const { return bool(_running); }
    /// Harmless when empty.
    void Stop() const;
    /// Waits until it has ended, for whatever reason.
    Routine operator co_await() const;

private:
    explicit Tween(RunningTween& running);

    template <class T>
    Tween With(T RunningTween::*setting, T value) const;

    Ref<RunningTween> _running;
};
