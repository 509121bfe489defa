/*
 * Passes unlocks and clears to the installed achievement service, by the achievement's id. The
 * service is looked up anew on each call, so none is held here. Setup only checks that there is
 * one, and the game carries on without it.
 */
#include "core/services/PlatformAchievements.h"

#include "core/services/NuvAchievements.h"
#include "platform/base/Log.h"
#include "platform/system/AchievementService.h"

void PlatformAchievements::Setup() {
    if (!AchievementService::Installed())
        Log::Error("Achievement Setup: [PLATFORM NOT IMPLEMENTED]");
}

void PlatformAchievements::Unlock(const NuvAchievement& item) {
    if (AchievementService* service = AchievementService::Installed())
        service->Unlock(item.ID);
    else
        Log::Error("Unlocked Achievement: {} [PLATFORM NOT IMPLEMENTED]", item.ID);
}

void PlatformAchievements::Clear(const NuvAchievement& item) {
    if (AchievementService* service = AchievementService::Installed())
        service->Clear(item.ID);
    else
        Log::Error("Cleared Achievement: {} [PLATFORM NOT IMPLEMENTED]", item.ID);
}
