#pragma once

#include "core/save/SaveData.h"
#include "platform/base/Ref.h"

#include <vector>

class NuvDelivery;

/// The ordered deliveries, and everything that is kept between runs. Every setter saves its whole record at once:
/// preferences on this device, progress in the cloud as well.
class DataManager {
public:
    using Deliveries = std::vector<Ref<NuvDelivery>>;

    static constexpr const char* PREFERENCE_SAVE_DATA_PREFS_KEY = "PREFERENCE_SAVE_DATA_PREFS_KEY";
    static constexpr const char* GAME_SAVE_DATA_PREFS_KEY = "GAME_SAVE_DATA_PREFS_KEY";
    static constexpr const char* USER_ID = "USER_ID"; ///< The cloud player whose progress this device holds.

    /// Loads the delivery list and both records.
    static void Initialize();
    /// Loads both records. A cloud copy that has arrived is weighed against the local progress.
    static void InitializeSaveData();

    // The records in memory. Changing one directly saves nothing.

    static PreferenceSaveData& preferenceData();
    /// The preferences as last saved, read without loading them: for what must hold before the first scene has loaded.
    static PreferenceSaveData SavedPreferences();
    static GameSaveData& gameData();
    /// Set once the game has been finished in this run. It is never saved.
    static bool& showBeachTitlescreen();

    static void SavePreferenceData();
    static void SaveGameData();
    static void DeletePreferenceData();
    static void DeleteGameData();
    static void DeleteSave() { DeleteGameData(); }

    // Deliveries. An index outside a list gives an empty `Ref`.

    static const Deliveries& GetDeliveryList();
    static const Deliveries& GetDeliveryListLevelSelect();
    static Ref<NuvDelivery> GetDeliveryData(int index);
    static Ref<NuvDelivery> GetDeliveryDataLevelSelect(int index);

    // Progress

    static void SetCurrentDelivery(Ref<NuvDelivery> delivery);
    static void SetCurrentDelivery(int deliveryIndex);
    /// One past the list once the last delivery has been completed.
    static int GetCurrentDelivery();
    /// The delivery that the story last completed, before the current one and past any asides.
    static Ref<NuvDelivery> GetLastCompletedDelivery();
    /// The last delivery when the index is past the list.
    static Ref<NuvDelivery> GetCurrentDeliveryData();
    /// Moves on to the delivery after this one.
    static void OnCompletedDelivery(Ref<NuvDelivery> delivery);

    static void SetGameComplete(int complete);
    static bool GetGameComplete() { return gameData().gameComplete > 0; }
    static void SetHasSeenGameOverCutscene(int seen);
    static bool GetHasSeenGameOverCutscene() { return gameData().hasSeenGameOverCutscene > 0; }
    static void SetEncyclopediaIndex(int index);
    static int GetEncyclopediaIndex() { return gameData().encyclopediaIndex; }
    static void SetNewItemsPopupShown(int shown);
    static bool GetNewItemsPopupShown() { return gameData().newItemsPopup > 0; }

    /// The progress record keeps each achievement's count, so that one which counts up carries on where it was.
    static void SetAchievement(std::string_view achievementID, int value);
    /// 0 for one that has never been updated.
    static int GetAchievement(std::string_view achievementID);

    // Preferences. Values are stored as given, and brought into range by the next load.

    static void SetSFXLevel(float level);
    static float GetSFXLevel() { return preferenceData().sfxLevel; }
    static void SetSFXMute(int mute);
    static bool GetSFXMute() { return preferenceData().sfxMute > 0; }
    static void SetMusicLevel(float level);
    static float GetMusicLevel() { return preferenceData().musicLevel; }
    static void SetMusicMute(int mute);
    static bool GetMusicMute() { return preferenceData().musicMute > 0; }
    static void SetQualityLevel(int level);
    static int GetQualityLevel() { return preferenceData().qualityLevel; }
    static void SetGamepadSensitivity(int step);
    static int GetGamepadSensitivity() { return preferenceData().gamepadCursorSensitivity; }
    static void SetDeviceRumble(int on);
    static bool GetDeviceRumble() { return preferenceData().device_rumble > 0; }
    static void SetFpsCounter(int lowered);
    static bool GetFPSLevel() { return preferenceData().fps > 0; }
    /// The save format has no place for this one.
    static void SetDepthOfField(int /*on*/) {}
    static int GetDepthOfField() { return 0; }

    /// Disturbs three preferences in memory, to try out saving and loading by hand.
    static void DebugChangePreferenceData();
};
