#pragma once

#include "platform/scene/Component.h"

class NuvDialogActor;
class NuvDialogBlock;

/// A level's text conversation. Its local pose says where on the screen the phone appears, and how large.
class TextingTemplate final : public Component {
public:
    Ref<NuvDialogBlock> block;
    Ref<NuvDialogActor> rightActor; ///< The player's side.
    Ref<NuvDialogActor> leftActor;
    EventList endingEvent;         ///< When the phone is closed.
    float quackBackChance = 0.33f; ///< 0..1.

    /// Ignored while the phone is open.
    void StartConversation();

private:
    void OnStart() override;
};
