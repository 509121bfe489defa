#pragma once

#include "platform/scene/Component.h"

class NuvDialogBlock;

/// A marker with no behaviour.
class NuvMessenger final : public Component {};

/// Lets a scene's events play a conversation, and go on when it is over.
class NuvMessengerPlayer final : public Component {
public:
    EventList onBlockComplete; ///< At the block's end or its skip; not when it is stopped.

    /// As soon as the camera has arrived. It replaces a block that is still waiting for that.
    void PlayBlock(Ref<NuvDialogBlock> block);
    void OnMessageComplete() { onBlockComplete.Invoke(); }

private:
    Routine PlayMessageRoutine(Ref<NuvDialogBlock> block);

    RoutineHandle _playMessageRoutine;
};
