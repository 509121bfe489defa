/*
 * Finds look targets by searching the world anew on each call, so there is no list that could go
 * stale.
 */
#include "dialogue/cast/NuvCharacterLookTarget.h"

#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(NuvCharacterLookTarget, FIELDS(lookID));

Ref<NuvCharacterLookTarget> NuvCharacterLookTarget::GetTargetByID(std::string_view id) {
    for (const Ref<NuvCharacterLookTarget> target : World::FindAll<NuvCharacterLookTarget>())
        if (target->lookID == id)
            return target;
    return nullptr;
}

std::string NuvCharacterLookTarget::GetAvailableIDs() {
    std::string ids;
    // Every id, the last included, ends in a line break.
    for (const Ref<NuvCharacterLookTarget> target : World::FindAll<NuvCharacterLookTarget>())
        ids += target->lookID + '\n';
    return ids;
}
