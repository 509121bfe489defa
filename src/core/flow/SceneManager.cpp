/*
 * Changes scenes behind a screen fade. The operations check the loading flag, do their own tidying
 * and hand a scene name to StartLoad, which runs LoadScene as a routine. That routine starts a
 * fade out and a background load together, holds the new scene back until the screen is covered
 * and the load is ready, then fades in. The loading flag turns away a second request and drops
 * when the new scene may appear, while _isLoadingScene lasts until the fade in begins.
 */
#include "core/flow/SceneManager.h"

#include "core/RM.h"
#include "core/boot/Singleton.h"
#include "core/deliveries/NuvDelivery.h"
#include "core/level/LevelSettings.h"
#include "core/save/DataManager.h"
#include "dialogue/NuvDialogSystem.h"
#include "interface/effects/NuvScreenFade.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraLabelUI.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(SceneManager,
                   OPERATIONS(OnQueueLevel, ClearQueuedLevel, QueueTextTransition, ClearQueuedTextTransition,
                              OnPlayQueuedLevel, OnLevelComplete, OnResetGame, OnMapLocationSelected),
                   NAMING(Scene, OnQueueLevel, OnMapLocationSelected));

namespace {

constexpr float FADE_TIME = 1;
constexpr float MUSIC_FADE_TIME = 2;
constexpr float READY_PROGRESS = 0.9f;

/// The save's, unless the level has already moved the save on.
const NuvDelivery& DeliveryBeingLeft() {
    const bool movedOn = RM::levelSettings && RM::levelSettings->GetIsCompletionSaved();
    return movedOn ? *RM::levelSettings->deliveryData : *DataManager::GetCurrentDeliveryData();
}

} // namespace

void SceneManager::OnCreate() {
    // A duplicate leaves here, so it neither survives scene changes nor replaces RM::sceneManager.
    if (!Singleton::Make(*this, s)) {
        Log::Info("Scene Manager is dead");
        return;
    }
    Owner().KeepAcrossScenes();
    RM::sceneManager = this;
}

void SceneManager::OnQueueLevel(const std::string& level) {
    nextLevel = level;
    Log::Info("Queued up {}", level);
}

void SceneManager::OnPlayQueuedLevel() {
    if (loading)
        return;
    CleanupCameraLabels();
    if (nextLevel.empty())
        Log::Warning("Next Level is '',         something went terrible wrong");
    StartLoad(nextLevel);
}

void SceneManager::OnLevelComplete(bool moveCameraOnComplete) {
    if (loading)
        return;
    if (RM::calendar)
        RM::calendar->ResetAnim(false);
    CleanupCameraLabels();
    // The destination comes from the delivery below, so a level queued earlier must not linger for
    // a later OnPlayQueuedLevel.
    ClearQueuedLevel();
    if (moveCameraOnComplete)
        RM::cameraManager->PlayOutroChapter();

    const NuvDelivery& delivery = DeliveryBeingLeft();
    Log::Info("The current delivery is: {}. Next scene: {}", delivery.customerLocation, delivery.GetNextScene());
    if (delivery.GetNextScene().empty())
        Log::Error("You need to assign a next scene in Delivery Data");
    else
        StartLoad(delivery.GetNextScene());

    // The scene name has been read and handed to the routine by now, so a change that this makes
    // to the save cannot redirect the load.
    if (RM::levelSettings)
        DataManager::OnCompletedDelivery(RM::levelSettings->deliveryData);
}

void SceneManager::OnResetGame() {
    if (loading)
        return;
    // Unlike CleanupCameraLabels, this also switches off labels with dontUseWorldSpace set.
    for (const Ref<CameraLabelUI> label : World::FindAll<CameraLabelUI>())
        label->ForceDisable();
    if (RM::nuvDialogSystem)
        RM::nuvDialogSystem->StopBlock();
    StartLoad("titlescreen");
}

void SceneManager::OnMapLocationSelected(const std::string& nextScene) {
    if (loading)
        return;
    Audio::Play("Music Box");
    StartLoad(nextScene);
}

void SceneManager::CleanupCameraLabels() {
    for (const Ref<CameraLabelUI> label : World::FindAll<CameraLabelUI>())
        if (!label->dontUseWorldSpace)
            label->ForceDisable();
}

void SceneManager::LoadSceneStatic(const std::string& sceneName) {
    Scenes::Load(sceneName);
}

void SceneManager::StartLoad(const std::string& sceneName) {
    // The load before may still be waiting to fade back in, which would replace this one's fade out.
    _loadRoutine.Stop();
    _loadRoutine = StartRoutine(LoadScene(sceneName));
}

// The name is taken by value because the routine outlives the call: OnPlayQueuedLevel passes
// nextLevel itself, which may be queued over while the load waits.
Routine SceneManager::LoadScene(std::string sceneName) {
    _isLoadingScene = loading = true;
    FadeOut();
    const std::shared_ptr<SceneLoad> async = Scenes::LoadAsync(sceneName);
    async->allowActivation = false;
    if (Scenes::Exists(sceneName))
        Audio::StopMusic(MUSIC_FADE_TIME);

    co_await EndOfFrame();
    if (RM::gameUI)
        RM::gameUI->SetHoleUI(false, false);
    // The fade's callback clears this flag; without a screen fade FadeOut leaves it false and
    // there is no wait.
    while (_fadingOut)
        co_await NextFrame();

    // A load that fails is done too: the engine has said why, and the old scene comes back into view.
    while (!async->done) {
        co_await NextFrame();
        if (async->progress >= READY_PROGRESS) {
            async->allowActivation = true;
            loading = false;
        }
    }
    // A load that ends without being seen at READY_PROGRESS skips the reset in the loop, and the
    // guard would otherwise block later requests.
    loading = false;

    // The new scene places its camera in its first frames.
    co_await NextFrame();
    co_await NextFrame();
    FadeIn();
    _isLoadingScene = false;
}

void SceneManager::FadeOut() {
    // Taken before the early return, so a text serves one load even when there is no screen fade
    // to show it.
    const std::string text = std::exchange(queuedTextTransition, {});
    _fadingOut = static_cast<bool>(RM::screenFade);
    if (!_fadingOut)
        return;

    const auto onOpaque = [self = Ref(this)] { self->_fadingOut = false; };
    if (text.empty())
        RM::screenFade->StartFade(false, FADE_TIME, onOpaque);
    else
        RM::screenFade->StartFade(text, FADE_TIME, onOpaque);
}

void SceneManager::FadeIn() {
    if (RM::screenFade)
        RM::screenFade->StartFade(true, FADE_TIME);
}
