/*
 * Carries the saved game to and from the cloud through a chain of callbacks. Signing in leads to
 * opening the save and then to reading it, and whichever step ends the chain also runs the
 * caller's callback. An upload opens the save anew and commits to it, and its bytes are noted on
 * the device only once the commit has succeeded. That note later tells whether a download is this
 * device's own work.
 */
#include "core/save/AndroidCloudSaveSystem.h"

#include "platform/scene/Register.h"
#include "platform/storage/CloudSaves.h"
#include "platform/storage/KeyValueStore.h"

REGISTER_COMPONENT(AndroidCloudSaveSystem);

namespace {

ConflictChoice ResolveConflict(const SavedGameVersion& /*original*/, const SavedGameVersion& /*unmerged*/) {
    return ConflictChoice::Original;
}

/// Each character outside ASCII becomes one "?".
std::string ToAscii(std::string_view utf8) {
    constexpr unsigned char FIRST_CONTINUATION = 0x80, FIRST_LEAD = 0xC0;
    std::string ascii;
    // UTF-8 starts a character outside ASCII with a byte from 0xC0 up and continues it with bytes
    // from 0x80 to 0xBF, which add nothing here. So "é", the bytes C3 A9, becomes a single "?".
    for (const char letter : utf8) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < FIRST_CONTINUATION)
            ascii += letter;
        else if (byte >= FIRST_LEAD)
            ascii += '?';
    }
    return ascii;
}

void OnSavedGameDataWritten(CloudStatus status, const std::string& bytes) {
    if (status == CloudStatus::Success) {
        KeyValueStore::SetString(AndroidCloudSaveSystem::LAST_UPLOAD_PREFS_KEY, bytes);
        Log::Info("Data Written");
    } else {
        Log::Warning("Progress could not be saved to the cloud.");
    }
}

/// A callback for the service, which may answer after the component is gone.
template <class... Arguments>
auto Answering(Ref<AndroidCloudSaveSystem> system, void (AndroidCloudSaveSystem::*step)(Arguments...)) {
    return [system, step](Arguments... arguments) {
        if (system)
            (*system.*step)(arguments...);
    };
}

} // namespace

void AndroidCloudSaveSystem::OnStart() {
    Instance = this;
    Owner().KeepAcrossScenes();
}

std::string AndroidCloudSaveSystem::UserID() const {
    return CloudSaves::Service().UserId();
}

bool AndroidCloudSaveSystem::DownloadedOwnUpload() const {
    return HasDownloaded() && KeyValueStore::HasKey(LAST_UPLOAD_PREFS_KEY) &&
           KeyValueStore::GetString(LAST_UPLOAD_PREFS_KEY) == _downloaded;
}

void AndroidCloudSaveSystem::SignIn(std::function<void()> callback) {
    loadCallback = std::move(callback);
    CloudSaves::Service().SignIn([load = Answering(this, &AndroidCloudSaveSystem::LoadData)](bool) { load(); });
}

void AndroidCloudSaveSystem::LoadData() {
    if (CloudSaves::Service().IsSignedIn())
        CloudSaves::Service().Open(GAME_SAVE_DATA_KEY, ResolveConflict,
                                   Answering(this, &AndroidCloudSaveSystem::LoadGame));
    else
        EndDownload();
}

void AndroidCloudSaveSystem::LoadGame(CloudStatus status, const SavedGame& game) {
    if (status == CloudStatus::Success)
        CloudSaves::Service().Read(game, Answering(this, &AndroidCloudSaveSystem::OnSavedGameDataRead));
    else
        OnSavedGameDataRead(status, {});
}

void AndroidCloudSaveSystem::OnSavedGameDataRead(CloudStatus status, const std::string& data) {
    // A failed open arrives here too, without data, so that it blocks later uploads just as a
    // failed read does.
    _downloadSucceeded = status == CloudStatus::Success;
    if (HasDownloaded())
        _downloaded = data;
    else
        Log::Warning("The saved game in the cloud could not be read. Until the next start, progress is kept on this "
                     "device only.");
    EndDownload();
}

void AndroidCloudSaveSystem::EndDownload() {
    // The member is emptied before the call, so a callback that signs in again does not lose the
    // new callback it sets.
    if (const std::function<void()> callback = std::exchange(loadCallback, {}))
        callback();
}

void AndroidCloudSaveSystem::SaveData(std::string_view dataToSave) {
    // An empty optional does not equal `false`, so a save made before the read has answered is
    // still uploaded.
    if (!CloudSaves::Service().IsSignedIn() || _downloadSucceeded == false)
        return;
    // The callback owns its bytes, because `dataToSave` is only a view and may be gone when the
    // service answers. The same ASCII bytes are committed and noted, so a later download can match
    // the note.
    const auto saveGame = [bytes = ToAscii(dataToSave)](CloudStatus status, const SavedGame& game) {
        const auto written = [bytes](CloudStatus answer, const SavedGame&) { OnSavedGameDataWritten(answer, bytes); };
        if (status == CloudStatus::Success)
            CloudSaves::Service().Commit(game, bytes, written);
        else
            written(status, game);
    };
    CloudSaves::Service().Open(GAME_SAVE_DATA_KEY, ResolveConflict, saveGame);
}
