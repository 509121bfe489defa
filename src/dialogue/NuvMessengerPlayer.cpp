#include "dialogue/NuvMessengerPlayer.h"

#include "core/RM.h"
#include "dialogue/NuvDialogBlock.h"
#include "dialogue/NuvDialogSystem.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(NuvMessenger);
REGISTER_COMPONENT(NuvMessengerPlayer, FIELDS(onBlockComplete), OPERATIONS(PlayBlock, OnMessageComplete));

void NuvMessengerPlayer::PlayBlock(Ref<NuvDialogBlock> block) {
    _playMessageRoutine.Stop();
    _playMessageRoutine = StartRoutine(PlayMessageRoutine(block));
}

Routine NuvMessengerPlayer::PlayMessageRoutine(Ref<NuvDialogBlock> block) {
    // A follow shot, such as a speaker's close-up, never arrives.
    while (RM::cameraManager->GetMoving() && !RM::cameraManager->GetIsAlwaysMoving())
        co_await NextFrame();
    RM::nuvDialogSystem->StartBlock(block, [self = Ref(this)] {
        if (self)
            self->OnMessageComplete();
    });
}
