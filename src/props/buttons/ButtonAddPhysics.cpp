/*
 * Applies a push, a spin or both to `rigid` at each press. Directions are reduced to unit length,
 * so the amounts alone set the strength, and `ToWorld` turns them from the body's axes when asked.
 */
#include "props/buttons/ButtonAddPhysics.h"

#include "platform/math/Random.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonAddPhysics, BASE(Button),
                   FIELDS(rigid, addForce, forceDir, forceAmt, relativeForce, forceMode, addTorque, torqueDir,
                          randomTorqueDir, torqueAmt, relativeTorque, torqueMode),
                   OPERATIONS(FindAttachedRigidbody));

void ButtonAddPhysics::OnStart() {
    // Read once at the start, so turning `addTorque` on later leaves the body's spin limit as it
    // was.
    if (addTorque)
        rigid->maxAngularVelocity = torqueAmt;
}

void ButtonAddPhysics::Do() {
    // A `forceDir` of (0, 0, 5) with a `forceAmt` of 3 pushes by (0, 0, 3).
    if (addForce)
        rigid->AddForce(ToWorld(Normalized(forceDir), relativeForce) * forceAmt, forceMode);
    if (addTorque) {
        const Vector3 axis = randomTorqueDir ? Random::OnUnitSphere() : Normalized(torqueDir);
        rigid->AddTorque(ToWorld(axis, relativeTorque) * torqueAmt, torqueMode);
    }
}

Vector3 ButtonAddPhysics::ToWorld(Vector3 direction, bool relative) const {
    return relative ? rigid->Owner().TransformDirection(direction) : direction;
}

// Keeps the present `rigid` if the button's object has no body.
void ButtonAddPhysics::FindAttachedRigidbody() {
    if (const Ref<Rigidbody> own = Get<Rigidbody>())
        rigid = own;
}
