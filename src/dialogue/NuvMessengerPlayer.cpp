/*
 * Holds a block back until the camera has settled, then hands it to the dialogue system and passes
 * its completion on to the scene.
 */
#include "dialogue/NuvMessengerPlayer.h"

#include "core/RM.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/script/NuvDialogBlock.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(NuvMessenger);
REGISTER_COMPONENT(NuvMessengerPlayer, FIELDS(onBlockComplete), OPERATIONS(PlayBlock, OnMessageComplete));

namespace {

/// A follow shot, such as a speaker's close-up, never arrives, and so does not count.
bool IsCameraOnItsWay() {
    const Ref<Camera> target = RM::cameraManager->GetCurrentTarget();
    return RM::cameraManager->GetMoving() && !(target && target->Owner().HasTag(CameraManager::FOLLOW_TAG));
}

} // namespace

void NuvMessengerPlayer::PlayBlock(Ref<NuvDialogBlock> block) {
    // Only the wait is dropped; a block that already plays goes on until StartBlock replaces it.
    _playMessageRoutine.Stop();
    _playMessageRoutine = StartRoutine(PlayMessageRoutine(block));
}

Routine NuvMessengerPlayer::PlayMessageRoutine(Ref<NuvDialogBlock> block) {
    while (IsCameraOnItsWay())
        co_await NextFrame();
    // The callback may outlive this component, so it tests the reference before using it.
    RM::nuvDialogSystem->StartBlock(block, [self = Ref(this)] {
        if (self)
            self->OnMessageComplete();
    });
}
