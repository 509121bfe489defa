#pragma once

#include <string>
#include <string_view>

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

    /// Whether play could have led to this `deliveryIndex`.
    bool IsInRange() const;
    /// Brings `deliveryIndex` into the delivery list.
    void Validate();
    void Log() const;

    XmlRecord Xml();

    friend bool operator==(const GameSaveData&, const GameSaveData&) = default;
};
