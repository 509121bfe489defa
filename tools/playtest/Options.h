#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

enum class InputKind { Mouse, Touch, Gamepad, Keyboard };

/// The command line.
struct Options {
    std::string subject;            ///< The command's scene or folder.
    std::string route;              ///< For `level`: a route of the level's own, with a detour or another way out.
    std::vector<std::string> earns; ///< For `level` and `story`: achievements that the save must hold at the end.
    std::uint64_t seed = 1;
    InputKind input = InputKind::Mouse;
    float fps = 60;
    int width = 1280, height = 720;
    float seconds = 0;   ///< Of game time; 0 leaves it to the command.
    int draws = 0;       ///< For `shot`: frames of the settled picture to time.
    bool window = false; ///< Every frame drawn into a window on the display, with the sound device, as in the game.
    bool memory = false; ///< A line of what the game holds for each scene that it leaves.
    std::string language;
    std::filesystem::path saveFolder;                  ///< Empty for a fresh one.
    std::filesystem::path cloudFolder;                 ///< Empty when the player is signed out.
    std::vector<std::filesystem::path> contentFolders; ///< Later ones are laid over earlier ones.
    std::filesystem::path out, shotsFolder, audioFile;
};
