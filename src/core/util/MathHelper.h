#pragma once

#include "platform/math/Math.h"

namespace MathHelper {

inline constexpr float Pi = PI, HalfPi = PI / 2;

/// Not clamped, and worked out at double precision.
constexpr float Lerp(double from, double to, double step) {
    return static_cast<float>((to - from) * step + from);
}

} // namespace MathHelper
