/*
 * Scrolls the credits box from its start to its end by a timer, then ends once. Play shows the
 * screen and waits out the delay before isPlaying lets OnUpdate scroll. When the timer reaches
 * creditScrollTime, scrolling stops and End runs.
 */
#include "interface/credits/CreditsScreen.h"

#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "interface/credits/CreditsInput.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "platform/scene/Register.h"
#include "platform/text/StyledText.h"

REGISTER_COMPONENT(CreditsScreen,
                   FIELDS(creditsBox, creditsText, creditsStart, creditsEnd, preCreditDelay, creditScrollTime,
                          returnToTitle, onEnd, autoPlay),
                   OPERATIONS(Play, End));

namespace {

constexpr float HURRY_FACTOR = 10;

} // namespace

void CreditsScreen::OnStart() {
    RM::credits = this;
    creditsBox->SetPosition(creditsStart->Position());
    if (autoPlay)
        Play();
    else
        Owner().SetActive(false);
}

void CreditsScreen::Play() {
    // OnStart switches the owner off unless autoPlay is set, so it must come back on before it can
    // scroll.
    Owner().SetActive(true);
    StartRoutine(PlayDelay(preCreditDelay));
}

Routine CreditsScreen::PlayDelay(float seconds) {
    co_await Seconds(seconds);
    isPlaying = true;
}

void CreditsScreen::OnUpdate() {
    if (isPlaying)
        Scroll();
    // The timer stays past its limit afterwards, so without isEnding this would call End every
    // frame.
    if (!isEnding && scrollTimer >= creditScrollTime) {
        isPlaying = false;
        isEnding = true;
        End();
    }
}

void CreditsScreen::Scroll() {
    creditsText->SetEnabled(!RM::pauseMenu->GetIsPaused());
    // Hurrying speeds up the timer, not the box: a 60-second scroll hurried throughout takes 6.
    scrollTimer += Time::Delta() * (IsHurryingCredits() ? HURRY_FACTOR : 1);
    const float progress = InverseLerp(0, creditScrollTime, scrollTimer);
    creditsBox->SetPosition(Lerp(creditsStart->Position(), creditsEnd->Position(), progress));
}

void CreditsScreen::End() {
    Log::Info("Ending");
    if (returnToTitle)
        RM::sceneManager->Play("titlescreen");
    onEnd.Invoke();
}
