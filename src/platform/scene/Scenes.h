#pragma once

#include "platform/base/Signal.h"

#include <memory>
#include <string>
#include <string_view>

enum class LoadMode { Single, Additive };

/// A scene on its way in.
struct SceneLoad {
    bool allowActivation = true; ///< While clear, the load waits at a progress of 0.9.
    float progress = 0;          ///< 0..1.
    bool done = false;           ///< Also set when it has failed.
    bool failed = false;         ///< The error is in the log, and the running scene is as it was.
};

/// Loads the files of `content/scenes/`, which are named by their file name alone, whatever folder they are in.
/// A single load happens at the start of the next frame; an additive one before the next start callbacks.
namespace Scenes {

bool Exists(std::string_view name);
void Load(std::string name, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);

/// The scene of the last single load.
const std::string& ActiveName();
/// Whether it is the active scene or has been added to it.
bool IsLoaded(std::string_view name);

/// Emitted when a single load has destroyed the old scene, before the new one's creation callbacks.
Signal<>& Unloaded();
/// Emitted after a scene's creation callbacks and before its starts.
Signal<const std::string&, LoadMode>& Loaded();

} // namespace Scenes
