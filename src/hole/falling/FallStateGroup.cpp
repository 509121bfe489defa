/*
 * Hands a group's settings down to the fall states below it as the group is created, then, if it
 * has a shot to go to, appends a collection set to the scene's manager. Nested groups work
 * together: their growths multiply, while the nearest shot wins.
 */
#include "hole/falling/FallStateGroup.h"

#include "hole/FallState.h"
#include "hole/falling/FallStateSetManager.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

// Before the fall states, which freeze as they are created, and before the level sets its collection sets up.
REGISTER_COMPONENT(FallStateGroup, PRIORITY(-6),
                   FIELDS(growth, freezeUntilCamera, goToCamera, eventOnComplete, alsoCounts));

namespace {

int ShotOfNearestGroup(Ref<SceneObject> object) {
    // The climb starts at the swallowable itself, and a group whose shot is 0 is passed over.
    for (; object; object = object->Parent())
        if (const Ref<FallStateGroup> group = object->Get<FallStateGroup>(); group && group->freezeUntilCamera != 0)
            return group->freezeUntilCamera;
    return 0;
}

} // namespace

void FallStateGroup::OnCreate() {
    for (const Ref<FallState> member : Owner().GetAllInChildren<FallState>(Search::All)) {
        // A growth of 2 inside a group of 1.5 makes 3, in whichever order the two are created.
        member->scaleModifier *= growth;
        if (member->freezeUntilCamera == 0)
            member->freezeUntilCamera = ShotOfNearestGroup(member->Owner());
    }
    // Tests whether a shot was given, not its value, so shot 0 makes a set too.
    if (goToCamera)
        AddSet();
}

void FallStateGroup::AddSet() {
    const Ref<FallStateSetManager> manager = World::Find<FallStateSetManager>();
    if (!manager) {
        Log::Error("{} is a collection set in a scene without a FallStateSetManager", Owner().Name());
        return;
    }
    FallStateSet& set = manager->fallStateSets.emplace_back();
    set.setName = Owner().Name();
    set.fallStates = Owner().GetAllInChildren<FallState>(Search::All);
    std::ranges::copy(alsoCounts, std::back_inserter(set.fallStates));
    set.goToCamera = *goToCamera;
    set.eventOnComplete = eventOnComplete;
}
