#pragma once

#include "platform/audio/CueName.h"
#include "platform/math/Gradient.h"
#include "platform/math/Math.h"

#include <map>
#include <string>

/// Colours that slide along a text.
struct TextShimmer {
    Gradient colors;
    float speed = 0;   ///< Cycles a second.
    float spacing = 0; ///< Cycles from one letter to the next.

    Color At(float seconds, std::size_t letter) const;
};

/// How letters sway.
struct TextWave {
    Vector2 amount{};  ///< In font sizes.
    Vector2 speed{};   ///< Cycles a second.
    float spacing = 0; ///< Cycles from one letter to the next.

    Vector2 At(float seconds, std::size_t letter) const;
};

/// How a read-out goes and sounds.
struct TextVoice {
    CueName cue;
    float pitch = 1;         ///< Times the cue's speed of playing.
    float pace = 1;          ///< Multiplies the speed.
    float interval = 0.075f; ///< Seconds between sounds, at least.
};

/// `content/text_styles.yaml`.
struct TextStyles {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    std::vector<std::string> fontFolders;
    ByName<std::string> fonts; ///< File names.
    ByName<TextShimmer> colors;
    ByName<TextWave> waves;
    ByName<TextVoice> voices;

    /// Read on first use. A faulty file throws `ContentError`.
    static const TextStyles& Get();
};
