/*
 * Keeps a list of swallowables and thins it by one entry a call, so three that vanish together
 * take three updates to leave the count.
 */
#include "hole/falling/FallStateTracker.h"

#include "hole/FallState.h"

void FallStateTracker::Add(const SceneObject& object) {
    Add(object.Get<FallState>());
}

void FallStateTracker::Update() {
    const auto gone = std::ranges::find_if(_fallStates, [this](Ref<FallState> fallState) {
        // The null test comes first because the others reach through the reference.
        return !fallState || (_mustBeActive && !fallState->Owner().IsActive()) ||
               (_mustBeAboveGround && fallState->Owner().Position().y < -1);
    });
    if (gone != _fallStates.end())
        _fallStates.erase(gone);
}
