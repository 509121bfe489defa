/*
 * Opens a gate when the hole stays close to the latch for long enough. OnUpdate gathers the time
 * and starts OpenLatch, which plays the latch, then the door, then may change the camera.
 */
#include "levels/pottery/GateLatchTrigger.h"

#include "core/RM.h"
#include "hole/HoleScale.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(GateLatchTrigger,
                   FIELDS(latchAnimation, doorAnimation, timeUnderLatch, minHoleDistance, latchPosition, wasOpened,
                          goToNextCameraOnCollected, sfxName),
                   OPERATIONS(CloseDoor));

void GateLatchTrigger::OnUpdate() {
    if (wasOpened || RM::holeScale->GetIsHidden())
        return;
    if (Length(RM::holePos - latchPosition->Position()) >= minHoleDistance) {
        latchTimer = 0;
        return;
    }
    latchTimer += Time::Delta();
    if (latchTimer >= timeUnderLatch)
        StartRoutine(OpenLatch());
}

Routine GateLatchTrigger::OpenLatch() {
    constexpr float LATCH_SECONDS = 0.4f;
    // Set before the wait, so that OnUpdate cannot start the routine twice.
    wasOpened = true;
    Log::Info("Opening Latch");
    Audio::Play(sfxName);
    latchAnimation->Play("OpenLatch");
    co_await Seconds(LATCH_SECONDS);
    doorAnimation->Play("GateOpen");
    if (goToNextCameraOnCollected)
        RM::cameraManager->NextCamera();
}

// Leaves `wasOpened` as it is, so a gate closed this way is not opened again by the hole.
void GateLatchTrigger::CloseDoor() {
    doorAnimation->Play("GateClose");
}
