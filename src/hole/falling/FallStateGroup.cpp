#include "hole/falling/FallStateGroup.h"

#include "hole/FallState.h"
#include "platform/scene/Register.h"

// Before the fall states, which freeze as they are created.
REGISTER_COMPONENT(FallStateGroup, PRIORITY(-6), FIELDS(growth, freezeUntilCamera));

namespace {

int ShotOfNearestGroup(Ref<SceneObject> object) {
    for (; object; object = object->Parent())
        if (const Ref<FallStateGroup> group = object->Get<FallStateGroup>(); group && group->freezeUntilCamera != 0)
            return group->freezeUntilCamera;
    return 0;
}

} // namespace

void FallStateGroup::OnCreate() {
    for (const Ref<FallState> member : Owner().GetAllInChildren<FallState>(Search::All)) {
        member->scaleModifier *= growth;
        if (member->freezeUntilCamera == 0)
            member->freezeUntilCamera = ShotOfNearestGroup(member->Owner());
    }
}
