#pragma once

#include "platform/scene/Component.h"

class Renderer;
class StyledText;

/// The one full-screen fade, and the text card that can follow a fade out.
class NuvScreenFade final : public Component {
public:
    Ref<Renderer> _renderer; ///< The cover. Its material's "_Fade" runs from 0 (clear) to 1 (opaque).
    Ref<SceneObject> textTransitionHolder;
    Ref<StyledText> textTransitionText; ///< Its undraw event must call `OnTextUndraw`.
    Ref<SceneObject> textTransitionButton;
    std::string textTransitionPrefix = "<w=wander>";

    /// Replaces the running fade, whose callback is dropped. But a fade out that the scene loader waits for holds: the
    /// new fade is then not shown, and its callback runs at once. `time` is in scaled seconds.
    void StartFade(bool isFadeIn, float time, std::function<void()> onComplete = {});
    /// Fades out, shows the text as it stands, and leaves the screen opaque.
    void StartFade(std::string textContent, float time, std::function<void()> onComplete = {});
    /// A literal would be taken for `isFadeIn`.
    void StartFade(const char*, float, std::function<void()> = {}) = delete;

    bool GetIsFading() const { return static_cast<bool>(fadeIEnum); }
    float GetFade() const { return _currentFade; }
    /// Sets the cover at once, without stopping a running fade.
    void UpdateFade(float t);

    void OnPressTextTransitionButton() { _skipText = true; }
    void OnTextUndraw() { _undrawing = false; }

private:
    void OnCreate() override;
    void Begin(bool isFadeIn, float time, std::optional<std::string> text, std::function<void()> onComplete);
    Routine FadeRoutine(bool isFadeIn, float time, std::optional<std::string> text, std::function<void()> onComplete);
    Routine TextCardRoutine(std::string text);

    RoutineHandle fadeIEnum;
    float _currentFade = 0;
    bool _loaderIsWaiting = false;
    bool _skipText = false;
    bool _undrawing = false;
};
