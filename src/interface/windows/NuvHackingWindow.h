#pragma once

#include "platform/scene/Component.h"

class Renderer;

/// Plays one hack: a window opens, its bar fills, it closes, and the caller is told. It takes no input.
class NuvHackingWindow final : public Component {
public:
    Ref<SceneObject> hackingWindow;
    Ref<SceneObject> contentHolder;
    /// Each is revealed by its material's "_Cutoff", 0..1.
    Ref<Renderer> progressBarRenderer, windowRenderer, windowBackRenderer, bgRenderer;

    /// A run in progress goes on beside the new one. A scene load ends every run without its callback.
    void StartHack(std::function<void()> onHackComplete);
    void SetHackingWindow(bool visible);
    /// Ends the latest run without its callback, and leaves the window as it is.
    void StopHacks();
    void DebugTryHack();

private:
    void OnStart() override;
    void OnSceneLoaded();
    Routine HackRoutine(std::function<void()> onHackComplete);
    Routine WipeRoutine(bool opening);
    Routine FillRoutine();
    void SetOpenness(float t);
    void SetProgress(float t);

    RoutineHandle _hackRoutine;
};
