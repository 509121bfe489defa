/*
 * Passes each swallow and launch on to all the sets, as one swallowable may belong to several.
 * Each set decides for itself whether it is concerned.
 */
#include "hole/falling/FallStateSetManager.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(FallStateSetManager, FIELDS(fallStateSets), OPERATIONS(ForceComplete));

void FallStateSetManager::Setup() {
    for (FallStateSet& set : fallStateSets)
        set.Setup();
}

void FallStateSetManager::OnCollect(Ref<FallState> fallState) {
    for (FallStateSet& set : fallStateSets)
        set.TryCollect(fallState);
}

void FallStateSetManager::OnRemove(Ref<FallState> fallState) {
    for (FallStateSet& set : fallStateSets)
        set.TryRemove(fallState);
}

void FallStateSetManager::ForceComplete(int index) {
    // Completes the set whatever has been collected, though one that completes once still ignores
    // a repeat.
    if (index >= 0 && index < std::ssize(fallStateSets))
        fallStateSets[index].Complete();
    else
        Log::Error("There is no collection set {}", index);
}
