/*
 * Drives the full-screen cover with one replaceable routine, whose handle also tells whether a
 * fade is running. Both ways of starting a fade meet in `Begin`, which decides whether the new one
 * replaces the old or only has its callback run. The routine moves the cover, shows the text card
 * if there is one, and calls back last. The card ends only once the text's undraw event has come
 * in.
 */
#include "interface/effects/NuvScreenFade.h"

#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/text/StyledText.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(NuvScreenFade,
                   FIELDS(_renderer, textTransitionHolder, textTransitionText, textTransitionButton,
                          textTransitionPrefix),
                   OPERATIONS(UpdateFade, OnPressTextTransitionButton, OnTextUndraw));

namespace {

constexpr float TEXT_TRANSITION_LENGTH = 4;
constexpr float TEXT_TRANSITION_MINIMUM_SKIP_LENGTH = 2;
constexpr float FAINTEST_COVER = 0.0001f;

} // namespace

void NuvScreenFade::OnCreate() {
    RM::screenFade = this;
    _renderer->Owner().SetActive(true);
    textTransitionHolder->SetActive(false);
}

void NuvScreenFade::StartFade(bool isFadeIn, float time, std::function<void()> onComplete) {
    Begin(isFadeIn, time, std::nullopt, std::move(onComplete));
}

void NuvScreenFade::StartFade(std::string textContent, float time, std::function<void()> onComplete) {
    Begin(false, time, std::move(textContent), std::move(onComplete));
}

void NuvScreenFade::Begin(bool isFadeIn, float time, std::optional<std::string> text,
                          std::function<void()> onComplete) {
    if (_loaderIsWaiting) {
        if (onComplete)
            onComplete();
        return;
    }
    _loaderIsWaiting = RM::sceneManager && RM::sceneManager->IsFadingOut();
    // Stopped before the next starts, or two routines would write the cover in turn.
    fadeIEnum.Stop();
    // A fade stopped during its text card never reaches the line that hides the holder.
    textTransitionHolder->SetActive(false);
    // A fade of no length ends inside this call, and its callback may already have started the next one.
    if (const RoutineHandle started = StartRoutine(FadeRoutine(isFadeIn, time, std::move(text), std::move(onComplete))))
        fadeIEnum = started;
}

void NuvScreenFade::UpdateFade(float t) {
    _currentFade = t;
    _renderer->GetMaterial()->SetFloat("_Fade", t);
    _renderer->SetEnabled(t > FAINTEST_COVER);
}

Routine NuvScreenFade::FadeRoutine(bool isFadeIn, float time, std::optional<std::string> text,
                                   std::function<void()> onComplete) {
    // A fade out goes on from the present cover, say from 0.4 to 1, while a fade in starts fully
    // opaque.
    const float from = isFadeIn ? 1 : _currentFade;
    const float to = isFadeIn ? 0 : 1;
    for (float timer = time; timer > 0;) {
        timer -= Time::Delta();
        // With a time of 2 and 1.5 left, the share is 0.25, so a fade in stands at 0.75.
        UpdateFade(Lerp(from, to, 1 - timer / time));
        co_await NextFrame();
    }
    UpdateFade(to);
    if (text)
        co_await TextCardRoutine(*text);
    // Cleared before the callback, so that a fade started from there is not turned away by
    // `Begin`.
    _loaderIsWaiting = false;
    if (onComplete)
        onComplete();
}

Routine NuvScreenFade::TextCardRoutine(std::string text) {
    if (RM::musicManager) {
        RM::musicManager->StopMusic();
        RM::musicManager->StopAmbience();
    }
    // Forgets a press left over from an earlier card.
    _skipText = false;
    textTransitionHolder->SetActive(true);
    textTransitionText->SetText(textTransitionPrefix + text);
    for (float timer = 0; timer <= TEXT_TRANSITION_LENGTH && !_skipText; timer += Time::Delta()) {
        textTransitionButton->SetActive(timer > TEXT_TRANSITION_MINIMUM_SKIP_LENGTH);
        co_await NextFrame();
    }
    textTransitionButton->SetActive(false);
    // Raised before `Undraw`, since an event fired within that call would otherwise be overwritten
    // and the wait below would not end.
    _undrawing = true;
    textTransitionText->Undraw();
    while (_undrawing)
        co_await NextFrame();
    textTransitionHolder->SetActive(false);
}
