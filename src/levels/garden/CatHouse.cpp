/*
 * Hides the glass pane, once, when a dog's body enters the trigger above the threshold speed.
 */
#include "levels/garden/CatHouse.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CatHouse, FIELDS(glassIsBroken, glassPane, glassBreakVelocityThreshold), OPERATIONS(BreakGlass));

void CatHouse::OnTriggerEnter(Collider& other) {
    if (glassIsBroken || !other.Owner().HasTag("dog"))
        return;
    const Ref<Rigidbody> body = other.AttachedBody();
    // Comparing squares saves a root: a threshold of 4 needs more than 2 units a second.
    if (body && LengthSquared(body->Velocity()) > glassBreakVelocityThreshold)
        BreakGlass();
}

void CatHouse::BreakGlass() {
    glassPane->SetActive(false);
    glassIsBroken = true;
}
