#pragma once

#include <span>
#include <string_view>

/// One achievement, which unlocks after a number of updates.
struct NuvAchievement {
    int Index;
    std::string_view ID;
    int unlockAmount;

    void UpdateAchievement(int amountToAdd) const;
    void Clear() const;
    bool GetIsUnlocked() const;
    void UnlockAchievement() const;
};

/// The game's achievements, by id. An unknown id is logged and ignored.
namespace NuvAchievements {

/// Happens by itself on first use.
void Setup();
/// The table, in order of `Index`.
std::span<const NuvAchievement> All();
void UpdateAchievement(std::string_view achievementID, int amountToAdd = 1);
void ClearAchievement(std::string_view achievementID);
void ClearAllAchievements();

} // namespace NuvAchievements
