#pragma once

#include "platform/scene/Component.h"

class NuvDialogActor;
class NuvDialogBlock;

/// The phone on which two characters text each other: it plays a dialogue block as a chat.
class TextingManager final : public Component {
public:
    /// `leftActor`'s lines arrive by themselves; the player sends the others. `templatePosition` may be empty.
    void StartConversation(Ref<NuvDialogBlock> block, Ref<NuvDialogActor> rightActor, Ref<NuvDialogActor> leftActor,
                           Ref<SceneObject> templatePosition, EventList closeEvent);

    void OnPressContinue();
    void OnPressQuack();
    /// Closes the phone, and fires the conversation's ending event once.
    void OnPressedCloseButton();

    bool GetIsOpen() const { return _isOpen; }
    void SetQuackBackChance(float chance) { _quackBackChance = chance; }

private:
    void OnStart() override;
    void OnUpdate() override;

    bool _isOpen = true; ///< Until it starts.
    float _quackBackChance = 0.33f;
};
