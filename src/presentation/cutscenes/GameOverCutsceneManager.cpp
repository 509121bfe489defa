/*
 * Runs two independent timed sequences. `GameOverRoutine` plays a sound, settles the sign by
 * driving a material value, optionally starts music, then raises the completion event;
 * `ShutDoorRoutine` moves the door and times the bang with a camera shake.
 */
#include "presentation/cutscenes/GameOverCutsceneManager.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "platform/audio/Audio.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(GameOverCutsceneManager,
                   FIELDS(gameOverRenderer, sfxOnStart, preGameOverDelay, gameOverTime, postGameOverDelay,
                          playMusicAfter, music, onGameOverComplete, shopDoor, shopDoorShutHeight, slamDelay,
                          shopDoorShutTime, slamEffectTime, slamSFXName, slamCameraShakeForce),
                   OPERATIONS(GameOver, ShutDoor, SetGameOverFade));

void GameOverCutsceneManager::SetGameOverFade(float t) {
    // The value is inverted: a fade of 0.25 leaves a displacement of 0.75.
    gameOverRenderer->GetMaterial()->SetFloat("_DisplaceAmount", 1 - t);
}

Routine GameOverCutsceneManager::GameOverRoutine() {
    Audio::Play(sfxOnStart);
    co_await Seconds(preGameOverDelay);

    // A `gameOverTime` of zero skips the loop, and with it the division. Halfway through, the ease
    // gives 0.75, so the displacement is already down to 0.25.
    for (float elapsed = 0; elapsed < gameOverTime; elapsed += Time::Delta()) {
        SetGameOverFade(VrinEasing::EaseOutQuad(0, 1, elapsed / gameOverTime));
        co_await NextFrame();
    }
    // The last frame of the loop stops short of 1, so the end is set exactly.
    SetGameOverFade(1);
    if (playMusicAfter) {
        RM::musicManager->SetMusic(music);
        RM::musicManager->StartMusic();
    }

    co_await Seconds(postGameOverDelay);
    onGameOverComplete.Invoke();
}

Routine GameOverCutsceneManager::ShutDoorRoutine() {
    co_await Seconds(slamDelay);
    VrinEasing::EaseLocalPositionTo(shopDoor, WithY(shopDoor->LocalPosition(), shopDoorShutHeight), shopDoorShutTime,
                                    EaseType::EaseOutExpo);
    // Counted from the start of the move, not its end. By default the door moves at 1 s and bangs
    // at 1.6 s, when the steep ease has it almost shut, though it comes to rest at 2 s.
    co_await Seconds(slamEffectTime);
    Audio::Play(slamSFXName);
    RM::cameraManager->ShakeDirectional(slamCameraShakeForce, Vec3::DOWN);
}
