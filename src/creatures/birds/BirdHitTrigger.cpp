/*
 * When a collider from outside the bird's own tree enters, tells the bird's `FallState` to stop
 * flying.
 */
#include "creatures/birds/BirdHitTrigger.h"

#include "hole/FallState.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(BirdHitTrigger, FIELDS(bird));

void BirdHitTrigger::OnTriggerEnter(Collider& other) {
    if (bird && !other.Owner().IsWithin(*bird))
        bird->Get<FallState>()->StopFlying();
}
