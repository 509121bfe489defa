/*
 * Lights the Rocket found on the body behind an entering collider, so a rocket's child colliders
 * count and colliders without a body are ignored.
 */
#include "levels/fireworks/FlameTrigger.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "props/rockets/Rocket.h"

REGISTER_COMPONENT(FlameTrigger);

void FlameTrigger::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    if (const Ref<Rocket> rocket = body ? body->Get<Rocket>() : nullptr)
        rocket->Light();
}
