#pragma once

#include "platform/scene/Component.h"

class NuvDelivery;
class NuvDialogBlock;

/// Decides which conversation the hub plays, and starts it.
class NuvUndergroundManager final : public Component {
public:
    // For trying a conversation out
    bool useDebugIndex = false;
    int debugIndex = 0; ///< A position in the list of deliveries, from 0, played in place of the saved one.
    bool useDebugBlock = false;
    Ref<NuvDialogBlock> debugBlock;

    /// The override, else the debug block, else the message of the delivery to come. It may be empty.
    Ref<NuvDialogBlock> GetCurrentBlock();
    /// Holds for the rest of this visit.
    void SetCurrentBlockOverride(Ref<NuvDialogBlock> newBlock);
    /// Starts the current block in the next frame. If there is none, it goes straight on to the delivery.
    void PlayCurrentDeliveryMessage();
    void TrySkipScene();

private:
    void OnStart() override;
    void OnPanels() override;
    Ref<NuvDelivery> CurrentDelivery();
    Routine PlayMessageRoutine();
    void DrawCurrentMessage();
    void DrawMessageList();

    Ref<NuvDialogBlock> _currentBlockOverride;
    int currentIndex = 0;
    bool _showDebugOptions = false;
};
