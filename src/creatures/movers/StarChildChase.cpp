/*
 * Chooses between two tags by the `hasFood` flag and leaves the pursuit to `Chaser`. Touching a
 * source sets the flag, and the base's next check then heads for the dump. Neither tag has a range
 * limit here.
 */
#include "creatures/movers/StarChildChase.h"

#include "creatures/Behaviors.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(StarChildChase, BASE(Chaser), FIELDS(hasFood, foodSource, foodDump));

Ref<SceneObject> StarChildChase::ChooseTarget() const {
    const Ref<SceneObject> closest = Behaviors::FindClosestTarget(Owner(), hasFood ? foodDump : foodSource);
    if (closest)
        Log::Info("{} going towards {}", Owner().Name(), closest->Name());
    return closest;
}

void StarChildChase::OnContactEnter(const Contact& contact) {
    if (hasFood || foodSource.empty() || !contact.other.Owner().HasTag(foodSource))
        return;
    hasFood = true;
    Log::Info("{} got food", Owner().Name());
}
