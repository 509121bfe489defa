/*
 * Hands out the saved quality level and derives the shadow switch from it: level 0 turns shadows
 * off.
 */
#include "interface/options/NuvPlatformSettings.h"

#include "core/save/DataManager.h"

int NuvPlatformSettings::GetQualitySetting() {
    return DataManager::GetQualityLevel();
}

bool NuvPlatformSettings::GetEnableShadows() {
    return GetQualitySetting() != 0;
}
