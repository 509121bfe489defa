/*
 * Holds one function per easing shape and picks among them by the number of the `EaseType`. Most
 * shapes are written once, as the version that starts slowly, and templates derive the other two
 * from it.
 */
#include "platform/math/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using UnitCurve = float (*)(float);

constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_OVERSHOOT_IN_OUT = BACK_OVERSHOOT * 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;

float Linear(float t) {
    return t;
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return Quad(Quad(t));
}
float Quint(float t) {
    return Quart(t) * t;
}
float Sine(float t) {
    return 1.0f - std::cos(t * HALF_TURN / 2.0f);
}
float Expo(float t) {
    return std::exp2(10.0f * (t - 1.0f));
}
float Circ(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}

// Reaches 1 at `t` = 1 but is negative until `t` passes `amount / (amount + 1)`, about 0.63 for
// `BACK_OVERSHOOT`.
float Overshoot(float t, float amount) {
    return t * t * ((amount + 1.0f) * t - amount);
}
float Back(float t) {
    return Overshoot(t, BACK_OVERSHOOT);
}
float WideBack(float t) {
    return Overshoot(t, BACK_OVERSHOOT_IN_OUT);
}

float Oscillation(float t) {
    return std::sin(t * 2.0f * HALF_TURN / ELASTIC_PERIOD);
}

float Elastic(float t) {
    // The formula is slightly off zero at the start, since `Expo(0)` is 1/1024.
    if (t == 0.0f || t == 1.0f)
        return t;
    return -Expo(t) * Oscillation(t - 1.0f - ELASTIC_PERIOD / 4.0f);
}

/// Four parabolic arcs, each a quarter as deep as the one before.
float BounceOut(float t) {
    constexpr float SPAN = 2.75f;
    // `centre` is in units of 1/`SPAN`. Neighbouring arcs meet at 1: the second is 0.25 + 0.75 at
    // either edge.
    const auto arc = [t](float centre, float floor) { return SPAN * SPAN * Quad(t - centre / SPAN) + floor; };
    if (t < 1.0f / SPAN)
        return arc(0.0f, 0.0f);
    if (t < 2.0f / SPAN)
        return arc(1.5f, 0.75f);
    if (t < 2.5f / SPAN)
        return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float Spring(float t) {
    // Past 1, `std::pow` would get a negative base and return NaN.
    t = std::clamp(t, 0.0f, 1.0f);
    const float wobble = std::sin(t * HALF_TURN * (0.2f + 2.5f * Cubic(t))) * std::pow(1.0f - t, 2.2f);
    return (wobble + t) * (1.0f + 1.2f * (1.0f - t));
}

template <UnitCurve Forward>
float Reversed(float t) {
    return 1.0f - Forward(1.0f - t);
}

// Plays `In` at half size, then its mirror image: for `Quad`, 0.75 gives 1 - 0.5 * 0.25 = 0.875.
template <UnitCurve In>
float InOut(float t) {
    return t < 0.5f ? 0.5f * In(2.0f * t) : 1.0f - 0.5f * In(2.0f - 2.0f * t);
}

// Indexed by `EaseType`, so the order must match the enumeration. Bounce is written as its ending
// version, hence the reversal for the other two.
constexpr std::array<UnitCurve, Easing::CURVE_COUNT> CURVES = {
    // clang-format off
    Quad, Reversed<Quad>, InOut<Quad>,
    Cubic, Reversed<Cubic>, InOut<Cubic>,
    Quart, Reversed<Quart>, InOut<Quart>,
    Quint, Reversed<Quint>, InOut<Quint>,
    Sine, Reversed<Sine>, InOut<Sine>,
    Expo, Reversed<Expo>, InOut<Expo>,
    Circ, Reversed<Circ>, InOut<Circ>,
    Linear, Spring,
    Reversed<BounceOut>, BounceOut, InOut<Reversed<BounceOut>>,
    Back, Reversed<Back>, InOut<WideBack>,
    Elastic, Reversed<Elastic>, InOut<Elastic>,
    // clang-format on
};

} // namespace

float Easing::Evaluate(EaseType type, float t) {
    // A negative value becomes a huge index here and so takes the linear path too.
    const auto index = static_cast<std::size_t>(type);
    return index < CURVES.size() ? CURVES[index](t) : t;
}

float Easing::Punch(float t) {
    if (t == 0.0f || t == 1.0f)
        return 0.0f;
    return std::exp2(-10.0f * t) * Oscillation(t);
}
