#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <optional>

enum class CloudStatus;
struct SavedGame;

/// The game's one link to the cloud: it downloads the progress once, at start-up, and uploads every later save.
/// The loader scene places it, and it lasts for the run.
class AndroidCloudSaveSystem final : public Component {
public:
    static constexpr const char* GAME_SAVE_DATA_KEY = "savedata";
    /// On this device: the bytes of the last upload that the cloud took.
    static constexpr const char* LAST_UPLOAD_PREFS_KEY = "CLOUD_LAST_UPLOAD";

    static inline Ref<AndroidCloudSaveSystem> Instance;

    /// Signs in and downloads. `callback` runs exactly once, however that ends.
    void SignIn(std::function<void()> callback);
    /// Does nothing while the player is signed out, or after a failed download: the copy that could not be read may be
    /// the further one, and the next start weighs the two. It is not awaited, and not tried again.
    void SaveData(std::string_view dataToSave);

    std::string UserID() const;
    /// Whether a download has succeeded, even if it found no saved game.
    bool HasDownloaded() const { return _downloadSucceeded.value_or(false); }
    /// Whether a download has brought any text.
    bool CloudDataLoaded() const { return !_downloaded.empty(); }
    const std::string& GameSaveData() const { return _downloaded; }
    /// Whether the download is what this device last uploaded, so that no other device has saved since.
    bool DownloadedOwnUpload() const;

private:
    void OnStart() override;

    void LoadData();
    void LoadGame(CloudStatus status, const SavedGame& game);
    void OnSavedGameDataRead(CloudStatus status, const std::string& data);
    void EndDownload();

    std::string _downloaded;
    std::optional<bool> _downloadSucceeded; ///< Empty until the service has answered.
    std::function<void()> loadCallback;
};
