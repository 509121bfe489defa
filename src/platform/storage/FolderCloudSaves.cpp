/*
 * Serves saved games out of a plain folder. A public request only queues a closure; Update runs
 * the queue in order, so a callback comes from a later Update or Flush and not from within the
 * asking call. Sign-in fills the user id that CheckAccess demands, and access is checked when a
 * request runs, so a sign-in queued just before an open is enough. File contents pass through
 * SaveFile, which treats a missing file as empty.
 */
#include "platform/storage/FolderCloudSaves.h"

#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/storage/SaveFile.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

/// A name becomes a file name, so it must not be able to leave the folder.
bool IsSafeName(std::string_view name) {
    // Dots and slashes fail, so "../x" is refused. The parameter is unsigned because std::isalnum
    // is undefined for negative values.
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

} // namespace

void FolderCloudSaves::SignIn(SignInCallback done) {
    _requests.push_back([this, done] {
        _userId = _folder.empty() ? "" : FindOrCreateUserId();
        done(IsSignedIn());
    });
}

void FolderCloudSaves::Open(std::string name, ConflictResolver resolve, GameCallback done) {
    _requests.push_back([this, game = SavedGame{std::move(name)}, resolve, done] {
        const CloudStatus access = CheckAccess(game);
        done(access == CloudStatus::Success ? SettleConflict(game, resolve) : access, game);
    });
}

void FolderCloudSaves::Read(SavedGame game, DataCallback done) {
    _requests.push_back([this, game, done] {
        if (const CloudStatus access = CheckAccess(game); access != CloudStatus::Success)
            return done(access, "");
        const std::optional<std::string> data = SaveFile::Read(FileOf(game));
        // Only exists() can tell an empty file from a missing one, since both read as "". A game
        // never committed therefore answers Success with no data and no warning.
        if (std::error_code ignored; data && data->empty() && exists(FileOf(game), ignored))
            Log::Warning("The saved game in the cloud, {}, is empty.", FileOf(game).string());
        done(data ? CloudStatus::Success : CloudStatus::Failed, data.value_or(""));
    });
}

void FolderCloudSaves::Commit(SavedGame game, std::string data, GameCallback done) {
    _requests.push_back([this, game, data, done] {
        if (const CloudStatus access = CheckAccess(game); access != CloudStatus::Success)
            return done(access, game);
        done(SaveFile::Replace(FileOf(game), data) ? CloudStatus::Success : CloudStatus::Failed, game);
    });
}

void FolderCloudSaves::Update() {
    // The queue is emptied before the first request runs, so a callback can queue more without
    // disturbing this loop; those wait for the next round.
    for (const auto& request : std::exchange(_requests, {})) {
        try {
            request();
        } catch (const EmptyReference& error) {
            Log::Error("While answering a cloud request: {}", error.what());
        }
    }
}

void FolderCloudSaves::Flush() {
    // An answer may ask again, as an open leads to a commit, but a caller that retries for ever must not block
    // quitting.
    constexpr int LONGEST_CHAIN = 8;
    // Each round answers what the last one queued: a sign-in that opens a game and then commits it
    // takes three.
    for (int round = 0; round < LONGEST_CHAIN; ++round)
        Update();
}

std::string FolderCloudSaves::FindOrCreateUserId() const {
    const std::filesystem::path file = _folder / "user-id";
    const std::optional<std::string> stored = SaveFile::Read(file);
    // An unreadable file leaves the player signed out instead of replacing the id. Only the first
    // line counts, so an editor's trailing line break does no harm.
    if (!stored || !stored->empty())
        return stored ? stored->substr(0, stored->find_first_of("\r\n")) : "";

    std::error_code ignored;
    // The id is stored before it is used. On another machine the folder's path may hash
    // differently, but the stored id wins.
    const std::string id = fmt::format("player-{:x}", hash_value(std::filesystem::absolute(_folder, ignored)));
    return SaveFile::Replace(file, id) ? id : "";
}

CloudStatus FolderCloudSaves::CheckAccess(const SavedGame& game) const {
    return !IsSignedIn()           ? CloudStatus::NotSignedIn
           : IsSafeName(game.name) ? CloudStatus::Success
                                   : CloudStatus::Failed;
}

CloudStatus FolderCloudSaves::SettleConflict(const SavedGame& game, const ConflictResolver& resolve) const {
    // "slot1.save" becomes "slot1.unmerged".
    const std::filesystem::path rival = FileOf(game).replace_extension(".unmerged");
    std::error_code error;
    if (!exists(rival, error))
        return CloudStatus::Success;

    const std::optional<std::string> original = SaveFile::Read(FileOf(game));
    const std::optional<std::string> unmerged = SaveFile::Read(rival);
    // Nothing has been touched yet, so both copies remain for the next open.
    if (!original || !unmerged)
        return CloudStatus::Failed;
    // Both branches make the rival vanish, which ends the conflict. Without a resolver the
    // original stays.
    if (resolve && resolve({game, *original}, {game, *unmerged}) == ConflictChoice::Unmerged)
        rename(rival, FileOf(game), error);
    else
        remove(rival, error);
    return error ? CloudStatus::Failed : CloudStatus::Success;
}
