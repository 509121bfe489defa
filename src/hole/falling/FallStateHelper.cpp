/*
 * Logs contacts and jumps in speed, comparing each physics step's velocity with the one before.
 */
#include "hole/falling/FallStateHelper.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(FallStateHelper, FIELDS(magnitudeCheckerMultiplier));

void FallStateHelper::OnPhysicsStep() {
    const Vector3 velocity = Get<Rigidbody>()->Velocity();
    // Both sides are squared: a multiplier of 4 reports a speed that more than doubles. From rest,
    // any movement is reported.
    if (LengthSquared(velocity) > magnitudeCheckerMultiplier * LengthSquared(_lastVelocity))
        Log::Often("{} velocity changed", Owner().Name());
    _lastVelocity = velocity;
}

void FallStateHelper::OnContactEnter(const Contact& contact) {
    Log::Often("{} collided with {}", Owner().Name(), contact.other.Owner().Name());
}
