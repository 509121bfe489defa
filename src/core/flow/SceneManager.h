#pragma once

#include "platform/scene/Component.h"

/// Changes scene behind a fade. There is one for the whole run. From the start of a load until the new scene may
/// appear, further requests are ignored. The fade runs on scaled time, so end a pause before asking.
class SceneManager final : public Component {
public:
    static inline Ref<SceneManager> s;

    std::string nextLevel;            ///< The queued scene.
    std::string queuedTextTransition; ///< Shown on a card during the next load, if not empty.

    void OnQueueLevel(const std::string& level);
    void ClearQueuedLevel() { nextLevel.clear(); }
    void QueueTextTransition(const std::string& text) { queuedTextTransition = text; }
    void ClearQueuedTextTransition() { queuedTextTransition.clear(); }

    void OnPlayQueuedLevel();
    /// Queues that scene and plays it.
    void Play(const std::string& level) {
        OnQueueLevel(level);
        OnPlayQueuedLevel();
    }
    /// Records the running level as completed, and leaves for the current delivery's next scene.
    void OnLevelComplete(bool moveCameraOnComplete);
    /// Returns to the title.
    void OnResetGame();
    void OnMapLocationSelected(const std::string& nextScene);

    /// True until the fade back in begins.
    bool GetIsLoadingScene() const { return _isLoadingScene; }
    /// True from just before a load asks for its fade out until that fade has called back.
    bool IsFadingOut() const { return _fadingOut; }
    /// Switches off the camera labels that stand in the world.
    void CleanupCameraLabels();

    /// A plain load, with no fade and no guard.
    static void LoadSceneStatic(const std::string& sceneName);

private:
    void OnCreate() override;

    void StartLoad(const std::string& sceneName);
    Routine LoadScene(std::string sceneName);
    void FadeOut();
    void FadeIn();

    RoutineHandle _loadRoutine;
    bool loading = false;
    bool _isLoadingScene = false;
    bool _fadingOut = false;
};
