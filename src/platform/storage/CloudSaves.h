#pragma once

#include <functional>
#include <memory>
#include <string>

enum class CloudStatus { Success, NotSignedIn, Failed };

/// An opened saved game.
struct SavedGame {
    std::string name;
};

/// One side of a conflict between two devices' copies of a saved game.
struct SavedGameVersion {
    SavedGame game;
    std::string data;
};

enum class ConflictChoice { Original, Unmerged };

/// Saved games that follow a player's account. Each request is answered exactly once, on the main thread, in a later
/// frame and in the order of asking. A callback can outlive its component: capture a `Ref`.
class CloudSaves {
public:
    using SignInCallback = std::function<void(bool success)>;
    using GameCallback = std::function<void(CloudStatus, const SavedGame&)>;
    using DataCallback = std::function<void(CloudStatus, const std::string& data)>;
    using ConflictResolver =
        std::function<ConflictChoice(const SavedGameVersion& original, const SavedGameVersion& unmerged)>;

    /// The service in use. Until another is installed, the one in the engine's cloud folder.
    static CloudSaves& Service();
    static void Install(std::unique_ptr<CloudSaves> service);

    virtual ~CloudSaves() = default;

    virtual void SignIn(SignInCallback done) = 0;
    virtual bool IsSignedIn() const = 0;
    /// The same on every device of one player; empty while signed out.
    virtual std::string UserId() const = 0;

    /// A saved game that does not exist yet opens, and reads as no bytes.
    virtual void Open(std::string name, ConflictResolver resolve, GameCallback done) = 0;
    virtual void Read(SavedGame game, DataCallback done) = 0;
    virtual void Commit(SavedGame game, std::string data, GameCallback done) = 0;

    /// For the engine: delivers the answers that are ready, once a frame.
    virtual void Update() = 0;
    /// For the engine: finishes every request, so that the last save before quitting is not lost.
    virtual void Flush() = 0;
};
