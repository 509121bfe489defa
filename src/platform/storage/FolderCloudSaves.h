#pragma once

#include "platform/storage/CloudSaves.h"

#include <filesystem>
#include <optional>
#include <vector>

/// Cloud saved games kept in a folder, which a file-syncing service can carry between machines. The folder holds the
/// player's id in "user-id" and each game in "NAME.save"; a "NAME.unmerged" beside that is a conflicting copy.
class FolderCloudSaves final : public CloudSaves {
public:
    /// With an empty path the player is signed out.
    explicit FolderCloudSaves(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void SignIn(SignInCallback done) override;
    bool IsSignedIn() const override { return !_userId.empty(); }
    std::string UserId() const override { return _userId; }
    void Open(std::string name, ConflictResolver resolve, GameCallback done) override;
    void Read(SavedGame game, DataCallback done) override;
    void Commit(SavedGame game, std::string data, GameCallback done) override;
    void Update() override;
    void Flush() override;

private:
    std::string FindOrCreateUserId() const;
    CloudStatus CheckAccess(const SavedGame& game) const;
    CloudStatus SettleConflict(const SavedGame& game, const ConflictResolver& resolve) const;
    std::filesystem::path FileOf(const SavedGame& game) const { return _folder / (game.name + ".save"); }

    std::filesystem::path _folder;
    std::string _userId;
    std::vector<std::function<void()>> _requests;
};
