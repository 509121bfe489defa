#include "hole/falling/FallStateGroup.h"

#include "hole/FallState.h"
#include "platform/scene/Register.h"

// Before the fall states, which freeze as they are created.
REGISTER_COMPONENT(FallStateGroup, PRIORITY(-6), FIELDS(growth, freezeUntilCamera));

void FallStateGroup::OnCreate() {
    for (const Ref<FallState> member : Owner().GetAllInChildren<FallState>(Search::All)) {
        member->scaleModifier *= growth;
        if (member->freezeUntilCamera == 0)
            member->freezeUntilCamera = freezeUntilCamera;
    }
}
