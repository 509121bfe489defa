#include "core/save/SaveData.h"

#include "core/deliveries/NuvDelivery.h"
#include "core/save/DataManager.h"
#include "platform/base/Log.h"
#include "platform/math/Math.h"
#include "platform/storage/XmlRecord.h"

void PreferenceSaveData::Validate() {
    const PreferenceSaveData stored = *this;
    sfxLevel = Clamp01(sfxLevel);
    musicLevel = Clamp01(musicLevel);
    qualityLevel = ClampInt(qualityLevel, 0, HIGHEST_QUALITY);
    gamepadCursorSensitivity = ClampInt(gamepadCursorSensitivity, 0, HIGHEST_SENSITIVITY);
    if (*this != stored)
        Log::Warning("Some saved settings were out of range, and have been corrected.");
}

void PreferenceSaveData::Log() const {
    Log::Detail("audio_sfx_level: {}\naudio_sfx_mute: {}\naudio_music_level: {}\naudio_music_mute: {}\n"
                "quality_level: {}\ngamepad_cursor_sensitivity: {}\nlanguage: {}\nfps: {}",
                sfxLevel, sfxMute, musicLevel, musicMute, qualityLevel, gamepadCursorSensitivity, language, fps);
}

XmlRecord PreferenceSaveData::Xml() {
    return {"PreferenceSaveData",
            {{"sfxLevel", &sfxLevel},
             {"sfxMute", &sfxMute},
             {"musicLevel", &musicLevel},
             {"musicMute", &musicMute},
             {"qualityLevel", &qualityLevel},
             {"gamepadCursorSensitivity", &gamepadCursorSensitivity},
             {"device_rumble", &device_rumble},
             {"language", &language},
             {"fps", &fps}}};
}

bool GameSaveData::IsInRange() const {
    return deliveryIndex >= 0 && deliveryIndex <= std::ssize(DataManager::GetDeliveryList());
}

void GameSaveData::Validate() {
    const int deliveries = static_cast<int>(DataManager::GetDeliveryList().size());
    if (deliveries == 0)
        return;
    if (!IsInRange())
        Log::Warning("The saved game is at delivery {}, which does not exist. Using the nearest one.", deliveryIndex);
    const bool pastTheEnd = deliveryIndex >= deliveries;
    deliveryIndex = ClampInt(deliveryIndex, 0, deliveries - 1);
    // A finished story goes on at its last delivery, not in an aside that follows it in the list.
    while (pastTheEnd && deliveryIndex > 0 && DataManager::GetDeliveryData(deliveryIndex)->aside)
        --deliveryIndex;
}

void GameSaveData::Log() const {
    Log::Detail("current_delivery_index: {}\ngame_complete: {}", deliveryIndex, gameComplete);
}

XmlRecord GameSaveData::Xml() {
    return {"GameSaveData",
            {{"deliveryIndex", &deliveryIndex},
             {"gameComplete", &gameComplete},
             {"newItemsPopup", &newItemsPopup},
             {"encyclopediaIndex", &encyclopediaIndex},
             {"hasSeenGameOverCutscene", &hasSeenGameOverCutscene}}};
}
