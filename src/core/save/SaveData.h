#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct XmlRecord;

// The two records that are kept between runs. Their field names are the save format. A flag is set when above 0.

/// The player's settings. They stay on this device.
struct PreferenceSaveData {
    static constexpr int HIGHEST_QUALITY = 3, HIGHEST_SENSITIVITY = 10;

    float sfxLevel = 1; ///< 0..1.
    int sfxMute = 0;
    float musicLevel = 1; ///< 0..1.
    int musicMute = 0;
    int qualityLevel = HIGHEST_QUALITY;
    int gamepadCursorSensitivity = 2;
    int device_rumble = 1;
    std::string language;
    int fps = 1; ///< Set for 30 frames a second, clear for 60.

    /// Brings the levels into their ranges.
    void Validate();
    void Log() const;

    XmlRecord Xml();

    friend bool operator==(const PreferenceSaveData&, const PreferenceSaveData&) = default;
};

/// The player's progress. It follows them through the cloud.
struct GameSaveData {
    int deliveryIndex = 0; ///< Into the full delivery list; one past its end once the last is completed.
    int gameComplete = 0;
    int newItemsPopup = 0;
    int encyclopediaIndex = 0;
    int hasSeenGameOverCutscene = 0;
    /// How often each achievement has been updated, as `ID=count` words in the order of their first update.
    std::string achievements;

    /// 0 for one that is not listed.
    int AchievementCount(std::string_view id) const;
    /// A count of 0 takes the achievement off the list.
    void SetAchievementCount(std::string_view id, int count);
    /// In the order of their first update. Words that do not read as `ID=count` are skipped.
    std::vector<std::pair<std::string, int>> AchievementCounts() const;

    /// Whether play could have led to this `deliveryIndex`.
    bool IsInRange() const;
    /// Brings `deliveryIndex` into the delivery list.
    void Validate();
    void Log() const;

    XmlRecord Xml();

    friend bool operator==(const GameSaveData&, const GameSaveData&) = default;
};
