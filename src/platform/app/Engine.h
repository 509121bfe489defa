#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct EngineSettings {
    enum class Video { None, Offscreen, Window };
    enum class Sound { None, Loopback, Device };

    std::vector<std::filesystem::path> contentFolders; ///< A later one's files win. Empty for the default folder.
    std::filesystem::path saveFolder;                  ///< Empty for the user's data directory.
    std::filesystem::path cloudFolder;                 ///< Empty when the player is signed out.
    std::uint64_t seed = 1;
    Video video = Video::None;
    Sound sound = Sound::None;
    int width = 1280, height = 720; ///< Pixels. The screen has this size even with no video.
    std::string title;              ///< Of the window, and of the folder in the user's data directory.
};

/// One run of the engine. There is one at a time; the static classes (`World`, `Time`, `Physics`...) all speak of it.
class Engine {
public:
    /// Throws `std::runtime_error`, with a message for the player, if the content or the display is missing.
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;

    /// Runs one frame that lasts `seconds` of real time. After an `Abort` it throws the reason as a
    /// `std::runtime_error`.
    void Frame(float seconds);

    /// Runs frames by the wall clock until something asks to quit.
    void Run();

    static const EngineSettings& Settings();
    static void RequestQuit();
    /// Quits because the game cannot go on. The reason is for the player.
    static void Abort(std::string reason);
    static bool IsQuitRequested();

private:
    void RunPhysicsSteps();
};
