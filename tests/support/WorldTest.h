#pragma once

#include "platform/app/Engine.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/scene/World.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

/// A test in a real, headless world, with the game's content and that of `tests/content/`.
/// It fails if an error is logged that the test does not claim with `TakeErrors`.
class WorldTest : public testing::Test {
public:
    /// The game's content, with that of `tests/content/` laid over it.
    static std::vector<std::filesystem::path> ContentFolders();

protected:
    WorldTest();
    ~WorldTest() override;

    /// Ends the run and begins another with `settings`, which keep the same save folder.
    void Restart();

    /// Loads a scene written in place (a list of objects), and runs its first frame.
    void Load(std::string_view yaml);
    /// Loads a scene file, and runs its first frame.
    void LoadScene(const std::string& name);

    void RunFrames(int count = 1);
    /// Real seconds, at `fps`.
    void RunFor(float seconds);
    /// False if the time runs out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    /// Clicks a developer panel. Panels exist only in a picture, so the world must have offscreen video.
    void ClickPanel(Vector2 fromTopLeft);

    /// By name or the end of its path, active or not. The test ends if there is none.
    static SceneObject& Named(std::string_view name);
    template <class T>
    static T& Named(std::string_view name) {
        return *Named(name).Get<T>();
    }

    /// The lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
    /// The plain lines logged since the last call, once `keepsInfo` is set.
    std::vector<std::string> TakeInfo() { return std::exchange(_infos, {}); }

private:
    TemporaryFolder _scratch;

protected:
    float fps = 60;
    bool keepsInfo = false; ///< Off, so that a long run does not pile its plain lines up.
    EngineSettings settings;
    std::filesystem::path scratch; ///< A folder that is removed after the test.

private:
    std::optional<Engine> _engine;
    std::vector<std::string> _errors, _warnings, _infos;
    int _scenesWritten = 0;
};
