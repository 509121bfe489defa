/*
 * Switches the world's gravity off for a body at creation and adds a constant acceleration in its
 * place at each physics step. A trigger gives the same behaviour to bodies that enter it.
 */
#include "props/forces/AlternateGravity.h"

#include "hole/FallState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(AlternateGravity, FIELDS(newGravity));
REGISTER_COMPONENT(TriggerChangeGravity, FIELDS(gravity));

void AlternateGravity::OnCreate() {
    Get<Rigidbody>()->useGravity = false;
}

void AlternateGravity::OnPhysicsStep() {
    Get<Rigidbody>()->AddForce(newGravity, ForceMode::Acceleration);
}

void TriggerChangeGravity::OnTriggerEnter(Collider& other) {
    // A body that already has one keeps its first gravity, whatever trigger it enters next.
    if (other.Get<Rigidbody>() && other.Get<FallState>() && !other.Get<AlternateGravity>())
        other.Owner().Add<AlternateGravity>().newGravity = gravity;
}
