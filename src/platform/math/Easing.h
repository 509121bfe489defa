#pragma once

/// The standard easing curves. Authored data stores these numbers, so the order is fixed.
enum class EaseType {
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

namespace Easing {

constexpr int CURVE_COUNT = 32;

/// The eased fraction at time `t` (0..1). Only `Spring` clamps `t`; the others extrapolate. The exponential curves miss
/// their ends by up to 1/1024. A value outside the enumeration is linear.
float Evaluate(EaseType type, float t);

/// A decaying oscillation about zero, of amplitude below 1, that is exactly zero at both ends.
float Punch(float t);

} // namespace Easing
