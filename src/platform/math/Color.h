/*
 * A plain value type for colours, with arithmetic that works on each channel separately and
 * constants that can be used at compile time.
 */
#pragma once

#include <optional>
#include <string_view>

/// Red, green, blue and opacity, each 0..1, as a paint program shows them (sRGB).
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color WHITE, BLACK, CLEAR, GREY, RED, GREEN, BLUE, YELLOW;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    /// Hue, saturation and value are each 0..1.
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators treat opacity like the other channels and do not clamp, so intermediate
    // results may leave 0..1, as the difference inside `Lerp` does.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend bool operator==(Color, Color) = default;
};

// Defined after the class because `Color` is still incomplete within its own body.
inline constexpr Color Color::WHITE{1, 1, 1, 1}, Color::BLACK{0, 0, 0, 1}, Color::CLEAR{0, 0, 0, 0},
    Color::GREY{0.5f, 0.5f, 0.5f, 1}, Color::RED{1, 0, 0, 1}, Color::GREEN{0, 1, 0, 1}, Color::BLUE{0, 0, 1, 1},
    Color::YELLOW{1, 0.92f, 0.016f, 1};

// Clamps `t` to 0..1, so the result stays between the two colours.
Color Lerp(Color from, Color to, float t);
