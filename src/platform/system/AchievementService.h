#pragma once

#include <memory>
#include <string_view>

/// A store's achievements. A port installs one; no build has one yet.
class AchievementService {
public:
    /// Null when the platform has none.
    static AchievementService* Installed();
    static void Install(std::unique_ptr<AchievementService> service);

    virtual ~AchievementService() = default;
    virtual void Unlock(std::string_view id) = 0;
    virtual void Clear(std::string_view id) = 0;
};
