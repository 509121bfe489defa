/*
 * Plays a camera shot. `Do` refreshes the labels, applies the level modifier beside it, hands the
 * shot to the camera manager, schedules the action, and then runs `onPlay`. The hole's speed is
 * not touched there but in `OnCameraManagerMove`.
 */
#include "presentation/camera/ButtonToCam.h"

#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "core/level/LevelSettingsModifier.h"
#include "hole/TeleportHole.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraLabelUI.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraPath.h"

REGISTER_COMPONENT(ButtonToCam, BASE(Button),
                   FIELDS(type, cam, easeSpeed, silentCameraMove, triggerOnSceneStart, onPlay, keepOutOf, camPath,
                          pathTime, pathLookTime, fadeIn, fadeInTime, chainTo, bringUpBackButton, backButtonCam,
                          actionReceiver, action, actionDelay, canBePressed, onlyPlayOnce, disableOnPlayOnce,
                          overrideHoleSpeed, holeSpeedOverride),
                   OPERATIONS(Do, SetTeleportHole, EditorFindCamera));

void ButtonToCam::OnStart() {
    // Without a camera there is no shot to play, so the component removes itself and leaves its
    // object.
    if (!cam) {
        Log::Info("ME");
        DestroyComponent();
    } else if (triggerOnSceneStart) {
        StartRoutine(SceneStartRoutine());
    }
}

Routine ButtonToCam::SceneStartRoutine() {
    co_await NextFrame();
    // Tested again, because the flag may have been cleared during the frame of waiting.
    if (triggerOnSceneStart)
        Do();
}

void ButtonToCam::Do() {
    UpdateLabels();
    if (!canBePressed)
        return;

    if (const Ref<LevelSettingsModifier> modifier = Get<LevelSettingsModifier>())
        modifier->Do();
    RM::cameraManager->MoveCamera(this);
    // While an action waits, playing the shot again does not queue another. With a delay of 5
    // seconds and a second `Do` after 3, it is sent once, at 5.
    if (!_pendingAction && actionReceiver && !action.empty()) {
        _pendingAction = StartRoutine(ActionRoutine());
        Log::Info("Doing Action");
    }
    onPlay.Invoke();
    if (onlyPlayOnce)
        Retire();
}

void ButtonToCam::UpdateLabels() {
    // The back label must have its new camera before the loop below, which compares that camera
    // with this shot's and so decides whether the label shows. `ForceEnable` only lifts the block
    // on showing.
    if (bringUpBackButton && RM::backButton) {
        RM::backButton->buttonToCam = backButtonCam;
        RM::backButton->visibleOnCamera = cam;
        RM::backButton->ForceEnable();
    }
    for (Ref<CameraLabelUI> label : World::FindAll<CameraLabelUI>())
        label->OnButtonToCamPressed(cam);
}

// Clearing `canBePressed` stops calls to `Do` from code as well, which switching off the collider
// would not.
void ButtonToCam::Retire() {
    canBePressed = false;
    if (const Ref<Collider> collider = Get<Collider>())
        collider->SetEnabled(false);
    if (disableOnPlayOnce)
        Owner().SetActive(false);
}

Routine ButtonToCam::ActionRoutine() {
    co_await Seconds(actionDelay);
    // The receiver may have gone during the delay.
    if (!actionReceiver)
        co_return;
    Log::Info("Sent action to {}", actionReceiver->Name());
    actionReceiver->Send(action);
}

void ButtonToCam::OnCameraManagerMove() {
    if (!RM::levelSettings)
        return;
    // A shot without an override clears the one that an earlier shot left behind.
    if (overrideHoleSpeed)
        RM::levelSettings->OverrideHoleSpeedModifier(holeSpeedOverride);
    else
        RM::levelSettings->OverrideHoleSpeedModifierDisable();
}

Ref<TeleportHole> ButtonToCam::GetTeleportHole() {
    // A hole found here is kept for later calls. If there was none, the next call looks again.
    if (!_currentTeleportHole)
        _currentTeleportHole = Get<TeleportHole>();
    return _currentTeleportHole;
}

void ButtonToCam::EditorFindCamera() {
    if (const Ref<Camera> own = Get<Camera>())
        cam = own;
}
