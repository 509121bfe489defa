#pragma once

#include "platform/scene/Component.h"

/// Lets a scene's events report an achievement.
class NuvAchievementHelper final : public Component {
public:
    void UpdateAchievement(const std::string& id);
};
