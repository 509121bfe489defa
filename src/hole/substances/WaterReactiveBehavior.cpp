/*
 * Turns contact with a blasting jet into the two hooks.
 */
#include "hole/substances/WaterReactiveBehavior.h"

#include "hole/substances/WaterBlast.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(WaterReactiveBehavior);

void WaterReactiveBehavior::OnTriggerStay(Collider& other) {
    const Ref<WaterBlast> jet = other.Get<WaterBlast>();
    if (!jet || !jet->IsBlasting())
        return;
    // The flag is set before the call, so InitialBlast runs only on first contact unless something
    // clears the flag.
    if (!std::exchange(hasBeenHitByWater, true))
        InitialBlast();
    BlastStay();
}
