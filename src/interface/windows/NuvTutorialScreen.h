#pragma once

#include "platform/scene/Component.h"

class NuvLocalizedText;

/// The panel that shows either a subtitle or the hint on how to launch. It shows one thing at a time.
class NuvTutorialScreen final : public Component {
public:
    enum class TutorialType { None, Catapult, Subtitle };

    Ref<SceneObject> tutPopup;
    Ref<SceneObject> tapIconHolder; ///< Shown with the hint only.
    std::vector<Ref<SceneObject>> tapIconAnimationFrames;
    Ref<NuvLocalizedText> tutText;
    std::string tutPrefix = "<w=wander>";
    bool noNonAudioSubtitlesInEnglish = true;

    /// Translates English writing in the scenery. Refused while anything is showing.
    void SetSubtitle(std::string subtitle);
    /// For what is heard: shown in every language.
    void SetAudioSubtitle(std::string subtitle);
    void StopSubtitle();
    /// For the caller to start.
    Routine SetPopup(bool active, TutorialType newType, bool animate, std::string subtitle);
    void ResetTutorial();

    bool GetUseSubtitle(bool isAudioSubtitle) const;
    /// The launch hint, for the platform, the control scheme and the language.
    static std::string GetTutorialText();
    static bool GetIsUsingReverseGrammaticalLanguage();

    void DebugSetSubtitle();
    void DebugStopSubtitle() { StopSubtitle(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void RestartSubtitleRoutine(bool active, std::string subtitle);
    void SetTutorialType(TutorialType type, const std::string& subtitle);

    Vector3 tutPopupStartScale{};
    RoutineHandle _subtitleRoutine, _scaleEase;
    std::size_t _tapIconIndex = 0;
    float _tapIconTimer = 0;
    bool _subtitleShowing = false;
};
