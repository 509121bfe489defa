#include "core/input/FGBindings.h"

#include "core/RM.h"
#include "platform/scene/Register.h"

// Before the hole's input, which reads the actions.
REGISTER_COMPONENT(FGBindings, PRIORITY(-70));

void FGBindings::OnEnable() {
    _ownedActions = FGPlayerActions::CreateWithDefaultBindings();
    playerActions = *_ownedActions;
}

void FGBindings::OnStart() {
    RM::bindings = this;
}

void FGBindings::OnDisable() {
    _ownedActions.reset();
}
