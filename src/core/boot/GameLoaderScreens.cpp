#include "core/boot/GameLoaderScreens.h"

#include "core/flow/SceneManager.h"
#include "core/save/AndroidCloudSaveSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/CueBank.h"
#include "platform/input/Input.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"

REGISTER_RECORD(TitleCard, FIELDS(obj, soundClip, requiresInput, skipThisTitle));
REGISTER_COMPONENT(GameLoaderScreens,
                   FIELDS(titleObjects, timePerTitle, fadeTime, foregroundRenderer, _audioSource, loadingObject,
                          _debugWaitLoad),
                   OPERATIONS(OnFinish));

namespace {

constexpr float CARD_VOLUME = 0.75f;
constexpr float LOADING_FADE_SHARE = 0.35f; ///< Of `fadeTime`.

} // namespace

void GameLoaderScreens::OnStart() {
    SetForeground(1);
    loadingObject->SetActive(false);
    for (const TitleCard& card : titleObjects)
        card.obj->SetActive(false);
    _audioSource->volume = CARD_VOLUME;
    Input::SetCursorVisible(false);

    StartRoutine(SignInRoutine());
    _cards = StartRoutine(TitleCardsRoutine());
    StartRoutine(CueBankRoutine());
}

void GameLoaderScreens::OnDestroy() {
    Input::SetCursorVisible(true);
}

Routine GameLoaderScreens::SignInRoutine() {
    if (!AndroidCloudSaveSystem::Instance)
        co_await NextFrame();
    if (!AndroidCloudSaveSystem::Instance) {
        Log::Error("The scene '{}' has no AndroidCloudSaveSystem, so progress stays on this device",
                   Scenes::ActiveName());
        CheckAndroidEndLoading();
        co_return;
    }
    AndroidCloudSaveSystem::Instance->SignIn([self = Ref(this)] {
        if (self)
            self->CheckAndroidEndLoading();
    });
}

Routine GameLoaderScreens::CueBankRoutine() {
    constexpr int FRAMES_BEFORE = 3; // for the first card to come up smoothly
    for (int frame = 0; frame < FRAMES_BEFORE; ++frame)
        co_await NextFrame();
    Log::Info("Loading the cue bank");
    CueBank::LoadAsync();
    while (!CueBank::IsLoaded())
        co_await NextFrame();
    _loadedCueBank = true;
    CueBank::MakeFrom(CueBank::LoadedTemplate());
    Log::Info("The cue bank has loaded");
}

void GameLoaderScreens::CheckAndroidEndLoading() {
    Log::Info("End Check");
    androidCheckLoadDataEnd = true;
}

Routine GameLoaderScreens::TitleCardsRoutine() {
    co_await NextFrame();
    for (const TitleCard& card : titleObjects)
        if (!card.skipThisTitle)
            co_await ShowCard(card);
    if (!MayLeave())
        co_await ShowLoadingScreen();
    co_await FinishRoutine();
}

Routine GameLoaderScreens::ShowCard(TitleCard card) {
    _fadeAudio = false;
    _audioSource->volume = CARD_VOLUME;
    StartFade(fadeTime, true);
    co_await EndOfFrame();

    card.obj->SetActive(true);
    _audioSource->clip = card.soundClip;
    _audioSource->Play();
    if (card.requiresInput) {
        while (!Input::AnyIsPressed()) {
            Log::Info("Waiting for key press");
            co_await EndOfFrame();
        }
    } else {
        co_await WaitForCardTime();
    }

    _fadeAudio = MayLeave(); // Once the title may follow, a card's sound goes with it rather than running on.
    StartFade(fadeTime, false);
    co_await Seconds(fadeTime);
    card.obj->SetActive(false);
}

Routine GameLoaderScreens::WaitForCardTime() {
    // A press counts from the frame in which the card appears, and the card goes after that frame.
    for (float timer = 0; timer < timePerTitle;) {
        timer += Time::Delta();
        if (Input::ActiveGamepad().AnyButtonWasPressed() || Input::Pointer().WasReleased())
            timer = timePerTitle;
        co_await NextFrame();
    }
}

Routine GameLoaderScreens::ShowLoadingScreen() {
    loadingObject->SetActive(true);
    StartFade(fadeTime * LOADING_FADE_SHARE, true);
    while (!MayLeave())
        co_await NextFrame();
    _fadeAudio = true;
    StartFade(fadeTime * LOADING_FADE_SHARE, false);
    co_await _fade;
}

void GameLoaderScreens::StartFade(float time, bool fadeIn) {
    _fade.Stop();
    _fade = StartRoutine(FadeForeground(time, fadeIn));
}

Routine GameLoaderScreens::FadeForeground(float time, bool fadeIn) {
    // A card that is skipped while it is still appearing darkens from where it is.
    const float from = foregroundRenderer->GetMaterial()->GetColor().a;
    const float to = fadeIn ? 0 : 1;
    for (float timer = 0; timer < time; timer += Time::Delta()) {
        const float opacity = Lerp(from, to, timer / time);
        SetForeground(opacity);
        if (_fadeAudio)
            _audioSource->volume = CARD_VOLUME * (1 - opacity);
        co_await NextFrame();
    }
    SetForeground(to);
}

void GameLoaderScreens::SetForeground(float opacity) {
    foregroundRenderer->GetMaterial()->SetColor(Color::BLACK.WithAlpha(Clamp01(opacity)));
}

void GameLoaderScreens::OnFinish() {
    StartRoutine(FinishRoutine());
}

Routine GameLoaderScreens::FinishRoutine() {
    // The title's boot object reads the progress only once, so the download must be in by then. It is waited for
    // behind the closed cover, as the loading screen stands only for the cue bank.
    while (!androidCheckLoadDataEnd)
        co_await NextFrame();
    Time::SetScale(1);
    SceneManager::LoadSceneStatic("titlescreen");
}
