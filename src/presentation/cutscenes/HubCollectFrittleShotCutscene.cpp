/*
 * Plays an ending in which the flight of the first camera sets the length. `OnPlayCutscene` starts
 * the routine, the shot, and the optional credits and music, and takes control of the hole; the
 * routine waits out the flight, then plays the final camera and completes the level. Loading the
 * next scene is a separate step, `OnCutsceneEnd`, which the routine doesn't call.
 */
#include "presentation/cutscenes/HubCollectFrittleShotCutscene.h"

#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "hole/HoleMovement.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/credits/CreditsScreen.h"
#include "platform/scene/Register.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(HubCollectFrittleShotCutscene,
                   FIELDS(cutCam, endingCamera, setMusic, cutsceneMusic, playCredits, cutsceneHolePosition, nextScene,
                          onPlay),
                   OPERATIONS(OnPlayCutscene, OnCutsceneEnd));

void HubCollectFrittleShotCutscene::OnPlayCutscene() {
    onPlay.Invoke();
    StartRoutine(EndingRoutine());
    cutCam->Do();
    TakeHoleAway();

    if (playCredits) {
        RM::credits->Owner().SetActive(true);
        RM::credits->Play();
    }
    if (setMusic) {
        RM::musicManager->StopMusic();
        RM::musicManager->SetMusic(cutsceneMusic);
        RM::musicManager->StartMusic();
    }
}

void HubCollectFrittleShotCutscene::TakeHoleAway() {
    // Control by the player's pointing and the hole's own movement are both switched off before
    // the new target is set.
    RM::raycast->SetHoleControl(false);
    RM::holeMovement->DisableMovement(true);
    RM::holeMovement->SetCurrentTarget(cutsceneHolePosition);
}

Routine HubCollectFrittleShotCutscene::EndingRoutine() {
    const float flightTime = cutCam->pathTime;
    // Because of `<=`, even a path time of 0 gives one hole update and one frame of waiting before
    // the ending camera.
    for (float elapsed = 0; elapsed <= flightTime;) {
        RM::holeMovement->UpdateMoveHole();
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    endingCamera->Do();
    RM::sceneManager->OnLevelComplete(false);
}

void HubCollectFrittleShotCutscene::OnCutsceneEnd() {
    // The level has to be queued before the queue is played.
    RM::sceneManager->OnQueueLevel(nextScene);
    RM::sceneManager->OnPlayQueuedLevel();
}
