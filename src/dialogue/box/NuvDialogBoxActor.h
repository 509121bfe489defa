#pragma once

#include "platform/scene/Component.h"

class NuvDialogActor;

/// One portrait of the dialogue box, shown while its actor speaks.
class NuvDialogBoxActor final : public Component {
public:
    enum class State { Hidden, Shown };

    Ref<NuvDialogActor> associatedActor;
    Ref<SceneObject> holder;

    void TryShowActor(Ref<NuvDialogActor> actor);
    void SetState(State newState);

private:
    State _currentState = State::Shown;
};
