#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One line of a score, such as "E5 - G5 . | (A5 G5) E5 - -", as words placed in time. The words of a bar share it
/// evenly, as do those in brackets their one slot; "-" holds the word before and "." rests.
struct ScoreLine {
    struct Step {
        std::string word;
        double start = 0.0; ///< Bars.
        double end = 0.0;
    };

    std::vector<Step> steps;
    int bars = 0;

    /// Throws NotationError.
    static ScoreLine Parse(std::string_view text);
};
