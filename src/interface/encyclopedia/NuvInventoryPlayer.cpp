/*
 * Waits for the camera to settle, opens the encyclopedia for the delivery just completed, and
 * polls until it is closed before pressing the back button.
 */
#include "interface/encyclopedia/NuvInventoryPlayer.h"

#include "core/RM.h"
#include "interface/encyclopedia/NuvInventoryManager.h"
#include "platform/scene/Register.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(NuvInventoryPlayer, FIELDS(backButton), OPERATIONS(PlayInventory, OnInventoryComplete));

void NuvInventoryPlayer::OnStart() {
    RM::nuvInventoryPlayer = this;
}

void NuvInventoryPlayer::PlayInventory() {
    Log::Info("Attempting to Playing message");
    // A second call restarts the wait, so that two routines cannot both press the back button.
    playInventoryRoutine.Stop();
    playInventoryRoutine = StartRoutine(PlayInventoryRoutine());
}

Routine NuvInventoryPlayer::PlayInventoryRoutine() {
    while (RM::cameraManager->GetMoving())
        co_await NextFrame();
    RM::nuvInventoryManager->SetInventoryWindow(true, false, false);
    // If the window did not open, this falls straight through to the back button.
    while (RM::nuvInventoryManager->GetIsInventoryActive())
        co_await NextFrame();
    OnInventoryComplete();
}

void NuvInventoryPlayer::OnInventoryComplete() {
    backButton->Do();
}
