#pragma once

#include "platform/math/Color.h"

#include <string_view>
#include <vector>

class Mesh;
struct TextShimmer;
struct TextVoice;
struct TextWave;

/// One character of a text, with what the tags around it say.
struct Letter {
    /// The character of a letter that is an image.
    static constexpr char32_t IMAGE = U'\uFFFC';
    /// Shows nothing, but lets a line break.
    static constexpr char32_t BREAK_CHANCE = U'\x1F';

    char32_t character = 0;
    float scale = 1;
    std::optional<Color> color;
    const TextShimmer* shimmer = nullptr;
    const TextWave* wave = nullptr;
    const TextVoice* voice = nullptr;
    const Mesh* image = nullptr;

    bool IsBlank() const { return character <= U' '; }
};

/// Splits a text into letters and applies its tags (docs/authoring/text.md). A tag that names something unknown is
/// dropped, with a warning the first time.
void ParseMarkup(std::string_view text, std::vector<Letter>& letters);
