/*
 * Passes an achievement id from a scene event to NuvAchievements, adding one update each time.
 */
#include "core/services/NuvAchievementHelper.h"

#include "core/services/NuvAchievements.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvAchievementHelper, OPERATIONS(UpdateAchievement));

void NuvAchievementHelper::UpdateAchievement(const std::string& id) {
    NuvAchievements::UpdateAchievement(id);
}
