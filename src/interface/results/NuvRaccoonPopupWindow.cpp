/*
 * Shows or hides a popup window, with sounds, optional music and a scale ease. A close press
 * counts only while the window is showing and the delay started by Open has run out; it then runs
 * the stored callback and starts the closing ease, whose end deactivates the window. A scene load
 * hides the window without any of this.
 */
#include "interface/results/NuvRaccoonPopupWindow.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(NuvRaccoonPopupWindow,
                   FIELDS(windowHolder, openSound, closeSound, timeBeforeCanPressClose, playsMusic, newMusicTrack),
                   OPERATIONS(OnPressCloseButton, DeactivateWindow));

namespace {

constexpr float POPUP_EASE_TIME = 0.4f;
constexpr float POPUP_CLOSE_EASE_TIME = 0.2f;
constexpr Vector3 CLOSED_SCALE{0, 0.75f, 1};

} // namespace

void NuvRaccoonPopupWindow::OnStart() {
    Scenes::Loaded().Subscribe(*this, [this](auto&&...) { SetPopup(false, false); });
    SetPopup(false, false);
}

void NuvRaccoonPopupWindow::SetPopup(bool show, bool animate, std::function<void()> onPlayerComplete) {
    if (!animate || show == _showing) {
        windowHolder->SetActive(show);
    } else {
        windowHolder->SetActive(true);
        // A closing ease left running would reach DeactivateWindow and hide a window that has just
        // been reopened. The scale returns to one because Open gives its ease only a starting
        // scale.
        _windowScaleEase.Stop();
        windowHolder->SetLocalScale(Vec3::ONE);
        if (show)
            Open();
        else
            Close();
    }
    _showing = show;
    if (onPlayerComplete)
        callbackAction = std::move(onPlayerComplete);
}

void NuvRaccoonPopupWindow::Open() {
    Audio::Play(openSound);
    if (playsMusic) {
        RM::musicManager->SetMusic(newMusicTrack);
        RM::musicManager->StartMusic();
    }
    _windowScaleEase =
        VrinEasing::EaseLocalScaleFrom(windowHolder, CLOSED_SCALE, POPUP_EASE_TIME, EaseType::EaseOutElastic);
    // A wait left from an earlier opening would end during this one and allow the close press too
    // soon.
    StopRoutines("CanPressCloseRoutine");
    StartRoutine(CanPressCloseRoutine());
}

void NuvRaccoonPopupWindow::Close() {
    Audio::Play(closeSound);
    if (playsMusic)
        RM::musicManager->StopMusic();
    _windowScaleEase =
        VrinEasing::EaseLocalScaleTo(windowHolder, CLOSED_SCALE, POPUP_CLOSE_EASE_TIME, EaseType::EaseOutExpo,
                                     [self = Ref(this)] { self->DeactivateWindow(); });
}

Routine NuvRaccoonPopupWindow::CanPressCloseRoutine() {
    _canPressClose = false;
    co_await Seconds(timeBeforeCanPressClose);
    _canPressClose = true;
}

void NuvRaccoonPopupWindow::OnPressCloseButton() {
    // `_showing` turns false as the closing ease starts, so a second press during it does not run
    // the callback again.
    if (!_showing || !_canPressClose)
        return;
    if (callbackAction)
        callbackAction();
    SetPopup(false, true);
}

void NuvRaccoonPopupWindow::DeactivateWindow() {
    windowHolder->SetActive(false);
}
