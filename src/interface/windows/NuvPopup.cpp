/*
 * Asks a question with one to three answers and runs the action that belongs to the button
 * pressed. StartPopup first resets the box, then fills in texts, buttons and actions, and only
 * then shows it. SetPopup is the one place that changes _showing, and it drives the backdrop and
 * the window separately, so either may still be moving after the other is done. The answer
 * handlers check _showing, which keeps a closing box from being answered twice.
 */
#include "interface/windows/NuvPopup.h"

#include "core/RM.h"
#include "core/input/FGBindings.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvRumbleManager.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/widgets/NuvLocalizedText.h"
#include "platform/audio/Audio.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/text/StyledText.h"

REGISTER_COMPONENT(NuvPopup,
                   FIELDS(windowHolder, openSound, closeSound, noSound, bg, textHeader, textDescription, buttonYes,
                          buttonYes2, buttonNo),
                   OPERATIONS(ResetPopup, OnPressYesButton, OnPressYes2Button, OnPressNoButton));

namespace {

constexpr float POPUP_EASE_TIME = 0.4f;
constexpr float POPUP_CLOSE_EASE_TIME = 0.2f;
constexpr float POPUP_BG_TIME = 0.8f;
constexpr float FAINTEST_BG = 0.01f;
constexpr Vector3 CLOSED_SCALE{0, 0.75f, 1};

// The button needs a StyledText below it, since the search result is used without a check.
void ShowAnswer(ButtonDeluxe& button, std::string label) {
    button.Owner().SetActive(true);
    NuvLocalizedText::GetLocComponent(*button.Owner().GetInChildren<StyledText>()).SetNewText(std::move(label));
    button.SetButtonActive(true, true);
}

} // namespace

void NuvPopup::OnStart() {
    RM::nuvpopup = this;
    // A scene load closes the box without running an action. The stored ones stay, but the
    // handlers ignore them while nothing is showing.
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { SetPopup(false, false); });
    SetPopup(false, false);
}

void NuvPopup::OnUpdate() {
    // Cancel counts as "no" even when no such button is shown, so a box with a single answer can
    // be left without running its yes action.
    if (_showing && RM::bindings->playerActions->Cancel.WasPressed())
        OnPressNoButton();
}

void NuvPopup::StartPopup(std::string title, std::string description, std::string textYes, Action yesAction) {
    StartPopup(std::move(title), std::move(description), std::move(textYes), "", std::move(yesAction), {});
}

void NuvPopup::StartPopup(std::string title, std::string description, std::string textYes, std::string textNo,
                          Action yesAction, Action noAction) {
    StartPopup(std::move(title), std::move(description), std::move(textYes), "", std::move(textNo),
               std::move(yesAction), {}, std::move(noAction));
}

void NuvPopup::StartPopup(std::string title, std::string description, std::string textYes, std::string textYes2,
                          std::string textNo, Action yesAction, Action yes2Action, Action noAction) {
    // Resetting makes _showing false, so the SetPopup below sees a change and plays the opening
    // even if another question was up. It also hides the two optional buttons and drops the old
    // actions.
    ResetPopup();
    windowHolder->SetActive(true);
    NuvLocalizedText::GetLocComponent(*textHeader).SetNewText(std::move(title));
    NuvLocalizedText::GetLocComponent(*textDescription).SetNewText(std::move(description));
    ShowAnswer(*buttonYes, std::move(textYes));
    if (!textYes2.empty())
        ShowAnswer(*buttonYes2, std::move(textYes2));
    const bool canDecline = !textNo.empty();
    if (canDecline)
        ShowAnswer(*buttonNo, std::move(textNo));
    _currentYesAction = std::move(yesAction);
    _currentYes2Action = std::move(yes2Action);
    _currentNoAction = std::move(noAction);
    SetPopup(true, true);
    // A press made before reading the question must not overwrite or delete anything.
    (canDecline ? buttonNo : buttonYes)->Offer();
}

void NuvPopup::ResetPopup() {
    SetPopup(false, false);
    buttonNo->Owner().SetActive(false);
    buttonYes2->Owner().SetActive(false);
    _currentYesAction = _currentYes2Action = _currentNoAction = {};
}

void NuvPopup::SetPopup(bool show, bool animate) {
    SetBG(show, animate);
    // Asking for the state it already has plays no sound or ease. When an action has called
    // ResetPopup, the closing that follows in Answer ends up here.
    if (animate && show != _showing)
        AnimateWindow(show);
    else
        windowHolder->SetActive(show);
    _showing = show;
}

void NuvPopup::AnimateWindow(bool show) {
    windowHolder->SetActive(true);
    // A closing ease still under way would switch the window off at its end, even if it had been
    // opened again meanwhile.
    _windowScaleEase.Stop();
    Audio::Play(show ? openSound : closeSound);
    if (show) {
        _windowScaleEase = VrinEasing::EaseLocalScale(windowHolder, CLOSED_SCALE, Vec3::ONE, POPUP_EASE_TIME,
                                                      EaseType::EaseOutElastic, {}, true);
    } else {
        const auto deactivate = [window = windowHolder] { window->SetActive(false); };
        _windowScaleEase = VrinEasing::EaseLocalScale(windowHolder, Vec3::ONE, CLOSED_SCALE, POPUP_CLOSE_EASE_TIME,
                                                      EaseType::EaseOutExpo, deactivate, true);
    }
}

void NuvPopup::OnPressYesButton() {
    if (!_showing)
        return;
    Answer(_currentYesAction);
    if (RM::nuvRumbleManager)
        RM::nuvRumbleManager->Haptic_PopupYes();
}

void NuvPopup::OnPressYes2Button() {
    if (_showing)
        Answer(_currentYes2Action);
}

void NuvPopup::OnPressNoButton() {
    if (!_showing)
        return;
    Audio::Play(noSound);
    Answer(_currentNoAction);
    if (RM::nuvRumbleManager)
        RM::nuvRumbleManager->Haptic_PopupNo();
}

// The action is taken by value because it may call ResetPopup, which clears the stored one while
// it is running. _showing is still true during the action, unless the action itself closes the
// box.
void NuvPopup::Answer(Action action) {
    if (action)
        action();
    SetPopup(false, true);
}

void NuvPopup::SetBG(bool show, bool animate) {
    // Two fades at once would both write _bgAmount, so the earlier one ends first.
    _BGRoutine.Stop();
    if (animate)
        _BGRoutine = StartRoutine(BGRoutine(show));
    else
        SetBGAmount(show ? 1 : 0);
}

void NuvPopup::SetBGAmount(float t) {
    _bgAmount = t;
    // At 0.01 or less the backdrop object is switched off altogether.
    bg->Owner().SetActive(t > FAINTEST_BG);
    bg->GetMaterial()->SetFloat("_Cutoff", t);
}

Routine NuvPopup::BGRoutine(bool show) {
    const EaseType ease = show ? EaseType::EaseOutExpo : EaseType::EaseInExpo;
    // The timer starts from the present amount, so a fade that replaces another takes only part of
    // the 0.8 seconds: at amount 0.5 it starts at 0.4 and runs up or down from there. Unscaled
    // time keeps it moving while the game's time is stopped.
    for (float timer = _bgAmount * POPUP_BG_TIME; show ? timer <= POPUP_BG_TIME : timer >= 0;) {
        SetBGAmount(Easing::Evaluate(ease, timer / POPUP_BG_TIME));
        timer += show ? Time::UnscaledDelta() : -Time::UnscaledDelta();
        co_await NextFrame();
    }
    // The last step may jump past the end, so the final amount is set outright.
    SetBGAmount(show ? 1 : 0);
}
