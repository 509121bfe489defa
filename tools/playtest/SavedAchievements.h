#pragma once

#include <string>
#include <utility>
#include <vector>

/// The achievements of the progress record as it was last saved: what the player would find on coming back.
class SavedAchievements {
public:
    /// Nothing when no progress has been saved, or it does not read.
    static SavedAchievements Read();

    /// "3 of 20: HACK_HQ, BREAK_EGGS (36 of 36), ...; counting QUACK_100_TIMES (12 of 100)"
    std::string Describe() const;
    /// `"achievements": [...], "achievementCounts": {...}`, for the closing line.
    std::string Json() const;
    /// Prints a line that describes them, and gives the JSON.
    std::string Report() const;
    /// Throws `Stall`, naming those of `wanted` that have not been earned.
    void Expect(const std::vector<std::string>& wanted) const;

    /// In the table's order.
    std::vector<std::string> earned;
    /// Those that count up to more than one, whether earned or not, with their counts.
    std::vector<std::pair<std::string, int>> counts;
};
