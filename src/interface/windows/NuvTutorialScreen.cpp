/*
 * Unfolds and folds one shared panel and decides what it says. Subtitles come in through
 * SetSubtitle or SetAudioSubtitle, while the launch hint comes from a caller that starts SetPopup
 * itself. Both meet in SetPopup, which sets the flag, the text and the scale ease. The hint's
 * words are put together from localized pieces chosen by platform, control scheme and language,
 * and its tap icon is animated in OnUpdate.
 */
#include "interface/windows/NuvTutorialScreen.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/services/ApplicationUtil.h"
#include "core/util/Utils.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/widgets/NuvLocalizedText.h"
#include "platform/input/Input.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/text/Localization.h"

REGISTER_COMPONENT(NuvTutorialScreen,
                   FIELDS(tutPopup, tapIconHolder, tapIconAnimationFrames, tutText, tutPrefix,
                          noNonAudioSubtitlesInEnglish),
                   OPERATIONS(SetSubtitle, SetAudioSubtitle, StopSubtitle, ResetTutorial, DebugSetSubtitle,
                              DebugStopSubtitle),
                   NAMING(Term, SetSubtitle, SetAudioSubtitle));

namespace {

constexpr float TAP_ICON_ANIM_SPEED = 0.6f; ///< Seconds for each frame.
constexpr float SHOW_TIME = 0.7f;
constexpr float HIDE_TIME = 0.5f;
constexpr std::string_view ENGLISH = "English (United States)";

/// How the launch hint names the control.
struct HintTerms {
    std::string_view device; ///< The ending of its terms.
    std::string_view button; ///< A term, for a gamepad.
};

// Empty for a platform not listed here, which makes GetTutorialText fall back to its placeholder.
// On desktop the control scheme decides first: only under the Gamepad scheme does the last device
// choose between the space key and the pad's button.
std::optional<HintTerms> HintTermsHere() {
    constexpr HintTerms GAMEPAD{"GAMEPAD", "Menus/CONTROLS_A"};
    switch (ApplicationUtil::platform()) {
    case RuntimePlatform::Android:
    case RuntimePlatform::IPhone: return HintTerms{"TOUCH", {}};
    case RuntimePlatform::PS4: return HintTerms{"GAMEPAD", "Menus/CONTROLS_X"};
    case RuntimePlatform::Windows:
    case RuntimePlatform::MacOS:
    case RuntimePlatform::Linux:
        if (RM::raycast->GetScheme() != ControlScheme::Gamepad)
            return HintTerms{"PC", {}};
        return Input::LastDevice() == InputDevice::Keyboard ? HintTerms{"KEYBOARD", "Menus/CONTROLS_SPACE"} : GAMEPAD;
    case RuntimePlatform::Switch:
    case RuntimePlatform::XboxOne:
        if (NuvTutorialScreen::GetIsUsingReverseGrammaticalLanguage())
            Log::Error("This needs a localization that matches the Switch control scheme!!! Right now the PS4 scheme "
                       "is baked into the string!");
        return GAMEPAD;
    default: return std::nullopt;
    }
}

// The ending "PC", for example, looks up "Menus/TUTORIAL_CATAPULT_PC".
std::string HintPiece(std::string_view ending) {
    return Utils::GetLoc(fmt::format("Menus/TUTORIAL_CATAPULT_{}", ending));
}

} // namespace

void NuvTutorialScreen::OnCreate() {
    RM::nuvTutorialScreen = this;
    // Has to be read before the reset below, which writes this scale back to the panel.
    tutPopupStartScale = tutPopup->LocalScale();
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { ResetTutorial(); });
    ResetTutorial();
}

void NuvTutorialScreen::OnUpdate() {
    // The check for no frames also protects the remainder below from a division by zero.
    if (!_subtitleShowing || !tapIconHolder->IsActive() || tapIconAnimationFrames.empty())
        return;
    if (_tapIconTimer > TAP_ICON_ANIM_SPEED) {
        _tapIconTimer = 0;
        // With three frames the index runs 0, 1, 2, 0, and the loop below keeps just that frame
        // active.
        _tapIconIndex = (_tapIconIndex + 1) % tapIconAnimationFrames.size();
    }
    _tapIconTimer += Time::Delta();
    for (std::size_t i = 0; i < tapIconAnimationFrames.size(); ++i)
        tapIconAnimationFrames[i]->SetActive(i == _tapIconIndex);
}

// For text that English players can read for themselves: in English it is dropped while
// noNonAudioSubtitlesInEnglish is set.
void NuvTutorialScreen::SetSubtitle(std::string subtitle) {
    if (GetUseSubtitle(false))
        SetAudioSubtitle(std::move(subtitle));
}

void NuvTutorialScreen::SetAudioSubtitle(std::string subtitle) {
    // The flag is set for the launch hint too, so a hint on the panel also keeps subtitles out.
    if (!_subtitleShowing)
        RestartSubtitleRoutine(true, std::move(subtitle));
}

void NuvTutorialScreen::StopSubtitle() {
    if (_subtitleShowing)
        RestartSubtitleRoutine(false, "");
}

void NuvTutorialScreen::RestartSubtitleRoutine(bool active, std::string subtitle) {
    _subtitleRoutine.Stop();
    _subtitleRoutine = StartRoutine(SetPopup(active, TutorialType::Subtitle, true, std::move(subtitle)));
}

void NuvTutorialScreen::ResetTutorial() {
    StartRoutine(SetPopup(false, TutorialType::None, false, ""));
}

Routine NuvTutorialScreen::SetPopup(bool active, TutorialType newType, bool animate, std::string subtitle) {
    _subtitleShowing = active;
    // A fold still running would switch the panel off at its end, even if the panel had been shown
    // again by then.
    _scaleEase.Stop();
    // When hiding with animation the panel stays active so that the fold can be seen. The ease
    // switches it off at the end.
    tutPopup->SetActive(active || animate);
    // The type matters when hiding too: with Catapult, the hint and its icon stay on the panel
    // while it folds.
    SetTutorialType(newType, subtitle);
    // Half as wide and with no height: a start scale of (1, 1, 1) folds to (0.5, 0, 0).
    const Vector3 folded{tutPopupStartScale.x / 2, 0, 0};
    if (!animate)
        tutPopup->SetLocalScale(tutPopupStartScale);
    else if (active)
        _scaleEase =
            VrinEasing::EaseLocalScale(tutPopup, folded, tutPopupStartScale, SHOW_TIME, EaseType::EaseOutElastic);
    else
        _scaleEase = VrinEasing::EaseLocalScale(tutPopup, tutPopupStartScale, folded, HIDE_TIME, EaseType::EaseOutExpo,
                                                [panel = tutPopup] { panel->SetActive(false); });
    // A caller that awaits this routine goes on once the animated panel has arrived.
    co_await _scaleEase;
}

// A subtitle is handed over as a term for the text component to look up. The hint is already
// translated, and passes through as literal text because the table is not expected to hold it as a
// term.
void NuvTutorialScreen::SetTutorialType(TutorialType type, const std::string& subtitle) {
    tapIconHolder->SetActive(type == TutorialType::Catapult);
    if (type == TutorialType::Catapult)
        tutText->SetNewText(tutPrefix + GetTutorialText());
    else
        tutText->SetNewText(type == TutorialType::Subtitle ? subtitle : "");
}

bool NuvTutorialScreen::GetUseSubtitle(bool isAudioSubtitle) const {
    // The language name must match in full, so English under another name counts as a foreign
    // language here.
    return isAudioSubtitle || !noNonAudioSubtitlesInEnglish || Localization::CurrentLanguage() != ENGLISH;
}

bool NuvTutorialScreen::GetIsUsingReverseGrammaticalLanguage() {
    return Localization::CurrentLanguage() == "Japanese" || Localization::CurrentLanguage() == "Korean";
}

// Most languages join pieces: on PS4 the "GAMEPAD" piece, the name of the button and the postfix,
// with spaces between. Touch and PC have no button to name, so that part is left out.
std::string NuvTutorialScreen::GetTutorialText() {
    const std::string postfix = " " + HintPiece("POSTFIX");
    const std::string missing = "[MISSING PLATFORM TEXT]" + postfix;
    const std::optional<HintTerms> terms = HintTermsHere();
    if (!terms)
        return missing;
    // Japanese and Korean put the words in another order, so the pieces cannot simply be joined.
    // One whole sentence for each device is used instead.
    if (GetIsUsingReverseGrammaticalLanguage()) {
        const std::string combined = HintPiece(fmt::format("COMBINED_{}", terms->device));
        return combined.empty() ? missing : combined;
    }
    return HintPiece(terms->device) + (terms->button.empty() ? "" : " " + Utils::GetLoc(terms->button)) + postfix;
}

void NuvTutorialScreen::DebugSetSubtitle() {
    Log::Info("{}", Localization::CurrentLanguage());
    // Goes through the language filter, so in English it shows nothing unless
    // noNonAudioSubtitlesInEnglish is off.
    SetSubtitle("Wow, this is a subtitle. Surprise!");
}
