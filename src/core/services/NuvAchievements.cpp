/*
 * Counts progress towards achievements and reports the finished ones to the platform. Callers give
 * an id, Find looks it up in a fixed table, and the entry then works on the count that DataManager
 * holds under that id. Setup runs once per run, on the first lookup if nobody called it earlier.
 */
#include "core/services/NuvAchievements.h"

#include "core/save/DataManager.h"
#include "core/services/PlatformAchievements.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"

#include <utility>

namespace {

// The ID is the key of the saved count as well as the name given to the platform, so renaming one
// cuts it off from its saved progress. Keep Index equal to the position in the table.
constexpr NuvAchievement ACHIEVEMENTS[] = {
    {0, "RELEASE_HOT_AIR_BALLOON", 1},
    {1, "DESTROY_FRITTLE_SHOP", 1},
    {2, "DESTROY_WATER_PARK", 1},
    {3, "HACK_HQ", 1},
    {4, "WIN_BOSS_FIGHT", 1},
    {5, "CATAPULT_COMPLETE", 1},
    {6, "COMPLETE_ENCYCLOPEDIA", 1},
    {7, "BUY_ENERGY_DRINK", 1},
    {8, "SET_TRAILER_ON_FIRE", 1},
    {9, "QUACK_100_TIMES", 100},
    {10, "BREAK_EGGS", 36},
    {11, "COLLECT_RADIO_LAST", 1},
    {12, "FLAWLESS_BOSS_FIGHT", 1},
    {13, "LOSE_BOSS_FIGHT", 1},
    {14, "DESTROY_MONITOR", 1},
    {15, "DESTROY_MONUMENT", 1},
    {16, "MAKE_SECRET_SOUP", 1},
    {17, "FLY_THROUGH_FRITTLE_HOLE", 1},
    {18, "FIND_AIRSHIP", 1},
    {19, "UNLOCK_HQ_VAULT", 1},
};

struct AchievementsState {
    bool setUp = false;
};

// Tests the flag before calling, because Setup logs a warning when it runs a second time.
void EnsureSetup() {
    if (!PerRun<AchievementsState>().setUp)
        NuvAchievements::Setup();
}

const NuvAchievement* Find(std::string_view achievementID) {
    EnsureSetup();
    for (const NuvAchievement& achievement : ACHIEVEMENTS)
        if (achievement.ID == achievementID)
            return &achievement;
    Log::Error("Could not find achievementID: {}. Did you type it wrong?", achievementID);
    return nullptr;
}

} // namespace

// GetIsUnlocked reads the stored count, which is still the old one here, so a counted achievement
// is reported only by the update that crosses its limit. For BREAK_EGGS, 35 stored plus 1 gives 36
// and unlocks; the next update finds 36 stored and stays quiet. Storing first would make that test
// fail at the limit. An achievement with a limit of 1 is reported on every update.
void NuvAchievement::UpdateAchievement(int amountToAdd) const {
    const int count = DataManager::GetAchievement(ID) + amountToAdd;
    if (unlockAmount <= 1 || (count >= unlockAmount && !GetIsUnlocked()))
        UnlockAchievement();
    DataManager::SetAchievement(ID, count);
}

void NuvAchievement::Clear() const {
    DataManager::SetAchievement(ID, 0);
    PlatformAchievements::Clear(*this);
}

bool NuvAchievement::GetIsUnlocked() const {
    return DataManager::GetAchievement(ID) >= unlockAmount;
}

void NuvAchievement::UnlockAchievement() const {
    PlatformAchievements::Unlock(*this);
}

void NuvAchievements::Setup() {
    if (std::exchange(PerRun<AchievementsState>().setUp, true))
        Log::Warning("Achievements already initialized -- bailing out");
    else
        PlatformAchievements::Setup();
}

std::span<const NuvAchievement> NuvAchievements::All() {
    return ACHIEVEMENTS;
}

void NuvAchievements::UpdateAchievement(std::string_view achievementID, int amountToAdd) {
    if (const NuvAchievement* achievement = Find(achievementID))
        achievement->UpdateAchievement(amountToAdd);
}

void NuvAchievements::ClearAchievement(std::string_view achievementID) {
    if (const NuvAchievement* achievement = Find(achievementID))
        achievement->Clear();
}

// Does not go through Find, so it has to make sure of the setup itself.
void NuvAchievements::ClearAllAchievements() {
    EnsureSetup();
    for (const NuvAchievement& achievement : ACHIEVEMENTS)
        achievement.Clear();
}
