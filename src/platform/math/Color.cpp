/*
 * Builds colours from hex text or from hue, saturation and value, and blends them.
 */
#include "platform/math/Color.h"

#include "platform/math/Math.h"

#include <charconv>

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    float channels[4] = {0, 0, 0, 1};
    // Stops at the end of the text, so the short forms keep the opacity of 1.
    for (std::size_t channel = 0; 1 + channel * digits < text.size(); ++channel) {
        const char* first = text.data() + 1 + channel * digits;
        unsigned value = 0;
        // Parsing halts at the first character that is no hex digit, which leaves the pointer
        // short.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        channels[channel] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    // With hue 0 the sectors are 5, 3 and 1: red keeps `value`, while green and blue lose `value *
    // saturation`.
    const auto channel = [&](float offset) {
        const float sector = Repeat(offset + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Color Lerp(Color from, Color to, float t) {
    return from + (to - from) * Clamp01(t);
}
