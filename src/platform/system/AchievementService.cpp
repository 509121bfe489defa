/*
 * Holds the run's one service. Installing another destroys the last, so a pointer from Installed
 * must not be kept across that.
 */
#include "platform/system/AchievementService.h"

#include "platform/base/PerRun.h"

AchievementService* AchievementService::Installed() {
    return PerRun<std::unique_ptr<AchievementService>>().get();
}

void AchievementService::Install(std::unique_ptr<AchievementService> service) {
    PerRun<std::unique_ptr<AchievementService>>() = std::move(service);
}
