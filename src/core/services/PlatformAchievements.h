#pragma once

struct NuvAchievement;

/// Hands achievements to the store's service. With none installed, each call logs an error that says so.
namespace PlatformAchievements {

void Setup();
void Unlock(const NuvAchievement& item);
void Clear(const NuvAchievement& item);

} // namespace PlatformAchievements
