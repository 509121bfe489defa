/*
 * Loads, holds and saves the player's preferences and progress, next to the ordered list of
 * deliveries. Loading takes the delivery list first, because judging a saved index needs its
 * length, then the preferences, then the progress. The progress comes from this device or from the
 * cloud, and a cloud copy counts only if its download has ended by then. Afterwards the game works
 * on the records in memory, and a setter changes its field there before the whole record is
 * written out as XML.
 */
#include "core/save/DataManager.h"

#include "core/RM.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/deliveries/NuvDeliveryEditor.h"
#include "core/save/AndroidCloudSaveSystem.h"
#include "core/save/SavingIcon.h"
#include "core/save/SerializerHelper.h"
#include "platform/base/PerRun.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using Preferences = SerializerHelper<PreferenceSaveData>;
using Progress = SerializerHelper<GameSaveData>;

// The accessors below all reach the same instance through `PerRun`, so a change made through one
// returned reference is seen by every later reader.
struct Store {
    DataManager::Deliveries deliveryList, deliveryListLevelSelect;
    PreferenceSaveData preferenceData;
    GameSaveData gameData;
    bool showBeachTitlescreen = false;
};

// The signed size lets a negative index be compared directly: in a list of 10, both -1 and 10 give
// an empty `Ref`.
Ref<NuvDelivery> At(const DataManager::Deliveries& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : nullptr;
}

// `T` is deduced from the field and from the value, so the two types must agree exactly: an int
// passed for a float level does not compile.
template <class T>
void SetPreference(T PreferenceSaveData::*field, T value) {
    DataManager::preferenceData().*field = value;
    DataManager::SavePreferenceData();
}

void SetProgress(int GameSaveData::*field, int value) {
    DataManager::gameData().*field = value;
    DataManager::SaveGameData();
}

/// Changes the record in memory only.
void MarkGameComplete(int complete) {
    // Clearing completion also clears the new items popup, so that it counts as not yet shown. The
    // title screen flag is only ever raised here: a later call with 0 leaves it set for the rest
    // of the run.
    if (complete > 0)
        DataManager::showBeachTitlescreen() = true;
    else
        DataManager::gameData().newItemsPopup = 0;
    DataManager::gameData().gameComplete = complete;
}

void ShowSavingIcon() {
    if (RM::savingIcon)
        RM::savingIcon->SaveOneshot();
}

void InitPreferenceData() {
    PreferenceSaveData& preferences = DataManager::preferenceData();
    if (KeyValueStore::HasKey(DataManager::PREFERENCE_SAVE_DATA_PREFS_KEY)) {
        preferences = Preferences::XmlToObject(KeyValueStore::GetString(DataManager::PREFERENCE_SAVE_DATA_PREFS_KEY));
        // Corrected values stay in memory until the next preference is saved; only the branch for
        // a missing record writes at once.
        preferences.Validate();
        Log::Info("get local prefs");
    } else {
        preferences = {};
        DataManager::SavePreferenceData();
        Log::Info("cant find local prefs");
    }
}

std::optional<GameSaveData> ParseProgress(std::string_view xml, std::string_view where) {
    // A damaged copy comes back empty, so the callers treat it just like a missing one.
    const std::optional<GameSaveData> progress = Progress::TryXmlToObject(xml);
    if (!progress)
        Log::Warning("The saved game {} is damaged, and will not be used.", where);
    return progress;
}

std::optional<GameSaveData> ReadLocalProgress() {
    if (!KeyValueStore::HasKey(DataManager::GAME_SAVE_DATA_PREFS_KEY))
        return std::nullopt;
    return ParseProgress(KeyValueStore::GetString(DataManager::GAME_SAVE_DATA_PREFS_KEY), "on this device");
}

std::optional<GameSaveData> ReadCloudProgress() {
    const Ref<AndroidCloudSaveSystem> cloud = AndroidCloudSaveSystem::Instance;
    // A download that succeeded but found no saved game has no text, and so counts as no cloud
    // copy.
    if (!cloud || !cloud->CloudDataLoaded())
        return std::nullopt;
    return ParseProgress(cloud->GameSaveData(), "in the cloud");
}

/// A finished game outranks any delivery. Between two copies at one delivery, the cloud's is the newer unless it is
/// still what this device last uploaded: then the local one holds what a kill kept from reaching the cloud, such as a
/// ledger bookmark or a popup that was seen.
bool IsAhead(const GameSaveData& local, const GameSaveData& cloud, bool cloudIsOwnUpload) {
    // Only completion and the delivery index are weighed. A local copy with `gameComplete` 1 at
    // delivery 3 beats a cloud copy with 0 at delivery 9; with completion equal, a local 5 loses
    // to a cloud 7.
    if (local.gameComplete != cloud.gameComplete) {
        if (local.gameComplete > cloud.gameComplete)
            Log::Info("local game ended");
        return local.gameComplete > cloud.gameComplete;
    }
    Log::Info("gameComplete same");
    if (local.deliveryIndex != cloud.deliveryIndex) {
        if (local.deliveryIndex > cloud.deliveryIndex)
            Log::Info("local deliveryIndex higher");
        return local.deliveryIndex > cloud.deliveryIndex;
    }
    return cloudIsOwnUpload;
}

/// Progress that was made before any sign-in counts as this player's own.
bool IsLocalProgressOf(const std::string& player) {
    const std::string owner = KeyValueStore::GetString(DataManager::USER_ID);
    if (owner == player)
        Log::Info("local id exist and id is same");
    return owner.empty() || owner == player;
}

/// Chooses between the two copies.
GameSaveData CheckValidData(const std::optional<GameSaveData>& local, const GameSaveData& cloud,
                            const AndroidCloudSaveSystem& system) {
    const std::string player = system.UserID();
    // Exactly one copy is in range here, and it wins before any progress is compared. Otherwise a
    // broken index could look like the furthest: with 10 deliveries, 40 would beat 6. If both are
    // out of range, the normal choice goes on and `Validate` corrects its result later.
    if (local && local->IsInRange() != cloud.IsInRange()) {
        Log::Warning("The saved game {} is at a delivery that does not exist. Using the other copy.",
                     cloud.IsInRange() ? "on this device" : "in the cloud");
        return cloud.IsInRange() ? cloud : *local;
    }
    if (local && IsLocalProgressOf(player) && IsAhead(*local, cloud, system.DownloadedOwnUpload()))
        return *local;
    Log::Info("load cloud data as new setup or id not same");
    return cloud;
}

void SaveDataLoaded() {
    GameSaveData& progress = DataManager::gameData();
    const std::optional<GameSaveData> local = ReadLocalProgress();
    if (const std::optional<GameSaveData> cloud = ReadCloudProgress()) {
        progress = CheckValidData(local, *cloud, *AndroidCloudSaveSystem::Instance);
        // The chosen copy goes to both places, so a local copy that won also replaces the older
        // one in the cloud.
        DataManager::SaveGameData();
        Log::Info("Load Game Save file Android  :: GameSaveData");
    } else {
        progress = local.value_or(GameSaveData{});
        Log::Info("{} Game Save file Android", local ? "Found" : "Couldn't find");
    }
    // Only after the progress: if the game is killed in between, another player's must not pass for this one's.
    if (const Ref<AndroidCloudSaveSystem> cloud = AndroidCloudSaveSystem::Instance; cloud && cloud->HasDownloaded())
        KeyValueStore::SetString(DataManager::USER_ID, cloud->UserID());
    // This comes after the save, so the stored index keeps its meaning. With 10 deliveries, a
    // finished story is stored as 10 and stays so until the next save, while the game in memory
    // goes on at 9 or earlier.
    progress.Validate();
    progress.Log();
}

} // namespace

void DataManager::Initialize() {
    Store& store = PerRun<Store>();
    store.deliveryList = NuvDeliveryEditor::Load().deliveryList;
    store.deliveryListLevelSelect = store.deliveryList;
    // The predicate looks into each entry, so the loaded list must hold no empty `Ref`.
    std::erase_if(store.deliveryListLevelSelect,
                  [](Ref<NuvDelivery> delivery) { return !delivery->appearInLevelSelect; });
    InitializeSaveData();
}

void DataManager::InitializeSaveData() {
    InitPreferenceData();
    preferenceData().Log();
    SaveDataLoaded();
}

PreferenceSaveData& DataManager::preferenceData() {
    return PerRun<Store>().preferenceData;
}

PreferenceSaveData DataManager::SavedPreferences() {
    PreferenceSaveData saved;
    if (KeyValueStore::HasKey(PREFERENCE_SAVE_DATA_PREFS_KEY))
        saved = Preferences::XmlToObject(KeyValueStore::GetString(PREFERENCE_SAVE_DATA_PREFS_KEY));
    // The correction reaches only the returned copy; neither the record in memory nor the stored
    // one changes.
    saved.Validate();
    return saved;
}

GameSaveData& DataManager::gameData() {
    return PerRun<Store>().gameData;
}

bool& DataManager::showBeachTitlescreen() {
    return PerRun<Store>().showBeachTitlescreen;
}

void DataManager::SavePreferenceData() {
    KeyValueStore::SetString(PREFERENCE_SAVE_DATA_PREFS_KEY, Preferences::ObjectToXml(preferenceData()));
}

void DataManager::SaveGameData() {
    const std::string xml = Progress::ObjectToXml(gameData());
    Log::Detail("DATA TO SAVE ON CLOUD :: {}", xml);
    // The device is written first, since the upload is answered later or may not happen at all. A
    // kill in between leaves the local copy newer than the last noted upload, which `IsAhead`
    // takes into account.
    KeyValueStore::SetString(GAME_SAVE_DATA_PREFS_KEY, xml);
    if (AndroidCloudSaveSystem::Instance) {
        AndroidCloudSaveSystem::Instance->SaveData(xml);
        Log::Info("Saving Onc Cloud Data Android");
    }
    Log::Info("Saving Game Data Android");
}

void DataManager::DeletePreferenceData() {
    if (!KeyValueStore::HasKey(PREFERENCE_SAVE_DATA_PREFS_KEY))
        return;
    // With the key gone, `InitPreferenceData` takes its branch for a missing record: it resets the
    // memory to the defaults and stores them, so the key exists again afterwards.
    KeyValueStore::DeleteKey(PREFERENCE_SAVE_DATA_PREFS_KEY);
    Log::Info("Deleting Preference Android");
    InitPreferenceData();
}

void DataManager::DeleteGameData() {
    // An empty record is saved over the old one rather than the key being deleted, so the reset is
    // offered to the cloud as well. Achievement counts go with it.
    gameData() = {};
    SaveGameData();
    Log::Info("Delete Game Data Android");
}

const DataManager::Deliveries& DataManager::GetDeliveryList() {
    return PerRun<Store>().deliveryList;
}

const DataManager::Deliveries& DataManager::GetDeliveryListLevelSelect() {
    return PerRun<Store>().deliveryListLevelSelect;
}

Ref<NuvDelivery> DataManager::GetDeliveryData(int index) {
    return At(GetDeliveryList(), index);
}

// Positions differ between the two lists. If the second of three deliveries is left out of level
// select, the third has index 2 in the full list and 1 here.
Ref<NuvDelivery> DataManager::GetDeliveryDataLevelSelect(int index) {
    return At(GetDeliveryListLevelSelect(), index);
}

void DataManager::SetCurrentDelivery(Ref<NuvDelivery> delivery) {
    if (delivery)
        SetCurrentDelivery(delivery->index);
}

// The index is stored unchecked; `Validate` brings it into range at the next load.
void DataManager::SetCurrentDelivery(int deliveryIndex) {
    ShowSavingIcon();
    SetProgress(&GameSaveData::deliveryIndex, deliveryIndex);
}

int DataManager::GetCurrentDelivery() {
    return gameData().deliveryIndex;
}

Ref<NuvDelivery> DataManager::GetCurrentDeliveryData() {
    // The size is cast before the subtraction, so an empty list gives -1 instead of wrapping
    // round. With 10 deliveries, an index of 10 gives the delivery at 9, and the record itself is
    // left as it was.
    const int index = ClampInt(GetCurrentDelivery(), 0, static_cast<int>(GetDeliveryList().size()) - 1);
    if (index != GetCurrentDelivery())
        Log::Info("ERROR: gameData.deliveryIndex is out of range!");
    return GetDeliveryData(index);
}

Ref<NuvDelivery> DataManager::GetLastCompletedDelivery() {
    return GetDeliveryData(NuvDeliveryEditor::Load().GetIndexBefore(GetCurrentDelivery()));
}

void DataManager::OnCompletedDelivery(Ref<NuvDelivery> delivery) {
    const Deliveries& list = GetDeliveryList();
    const auto found = std::ranges::find(list, delivery);
    Log::Info("DataManager is trying to Complete {}", delivery ? delivery->AssetName() : "nothing");
    // Leaving here for a delivery that is not listed also keeps an empty `Ref` from being
    // dereferenced below.
    if (found == list.end())
        return;

    ShowSavingIcon();
    // One record, so that a kill cannot leave a game that is finished and yet still at its last delivery.
    if (delivery->completesGame)
        MarkGameComplete(1);
    SetProgress(&GameSaveData::deliveryIndex, NuvDeliveryEditor::Load().GetIndexAfter(*delivery));
}

void DataManager::SetGameComplete(int complete) {
    MarkGameComplete(complete);
    SaveGameData();
}

void DataManager::SetHasSeenGameOverCutscene(int seen) {
    Log::Info("Set Has Seen cutscene: {}", seen);
    SetProgress(&GameSaveData::hasSeenGameOverCutscene, seen);
}

void DataManager::SetEncyclopediaIndex(int index) {
    Log::Info("Set Encyclopedia Index: {}", index);
    SetProgress(&GameSaveData::encyclopediaIndex, index);
}

void DataManager::SetNewItemsPopupShown(int shown) {
    SetProgress(&GameSaveData::newItemsPopup, shown);
}

void DataManager::SetAchievement(std::string_view achievementID, int value) {
    gameData().SetAchievementCount(achievementID, value);
    SaveGameData();
}

int DataManager::GetAchievement(std::string_view achievementID) {
    return gameData().AchievementCount(achievementID);
}

// A level of 1.5 is stored and returned as 1.5 for the rest of the run, and becomes 1 when it is
// next loaded.
void DataManager::SetSFXLevel(float level) {
    SetPreference(&PreferenceSaveData::sfxLevel, level);
}

void DataManager::SetSFXMute(int mute) {
    SetPreference(&PreferenceSaveData::sfxMute, mute);
}

void DataManager::SetMusicLevel(float level) {
    SetPreference(&PreferenceSaveData::musicLevel, level);
}

void DataManager::SetMusicMute(int mute) {
    SetPreference(&PreferenceSaveData::musicMute, mute);
}

void DataManager::SetQualityLevel(int level) {
    SetPreference(&PreferenceSaveData::qualityLevel, level);
}

void DataManager::SetGamepadSensitivity(int step) {
    SetPreference(&PreferenceSaveData::gamepadCursorSensitivity, step);
}

void DataManager::SetDeviceRumble(int on) {
    SetPreference(&PreferenceSaveData::device_rumble, on);
}

void DataManager::SetFpsCounter(int lowered) {
    SetPreference(&PreferenceSaveData::fps, lowered);
}

// From the defaults this gives a music level of 1.2, a sensitivity of 3 and a quality of 2. They
// are stored along with the next preference that is set, and the following load brings the music
// level back to 1.
void DataManager::DebugChangePreferenceData() {
    PreferenceSaveData& preferences = preferenceData();
    preferences.musicLevel += 0.2f;
    ++preferences.gamepadCursorSensitivity;
    --preferences.qualityLevel;
}
