#pragma once

#include "platform/scene/Component.h"

class NuvDialogBlock;

/// Decides which conversation the hub plays, and starts it.
class NuvUndergroundManager final : public Component {
public:
    Ref<NuvDialogBlock> GetCurrentBlock();
    void SetCurrentBlockOverride(Ref<NuvDialogBlock> newBlock);
    void PlayCurrentDeliveryMessage();
    void TrySkipScene();
};
