#pragma once

#include <filesystem>
#include <optional>
#include <string>

enum class RuntimePlatform { MacOS, Windows, Linux, IPhone, Android, TvOS, PS4, XboxOne, Switch };

/// Facts about the machine that the game runs on. Without a window, those that vary are fixed, so that a run repeats.
class Device {
public:
    static RuntimePlatform Platform();
    static std::string Model();

    /// 0..1, or nothing when there is no battery or it does not say.
    static std::optional<float> BatteryLevel();
    /// The time of day in the user's short format: "3:20 PM" or "15:20".
    static std::string LocalTimeText();

    /// Where this user's files for `application` belong; empty if the system has no such place.
    static std::filesystem::path UserDataDirectory(const char* application);
};
