/*
 * Accelerates the bodies in a trigger outwards, with the height difference dropped and the
 * strength set by distance.
 */
#include "props/forces/PushAway.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(PushAway, FIELDS(force, forceBounds));

void PushAway::OnTriggerStay(Collider& other) {
    const Ref<Rigidbody> body = other.Get<Rigidbody>();
    if (!body)
        return;
    const Vector3 away = WithY(other.Owner().Position() - Owner().Position(), 0);
    // With force (2, 10) and forceBounds.y 4, a body 1 unit away gets 10 + (2 - 10) * 0.25 = 8.
    const float strength = Lerp(force.y, force.x, InverseLerp(0, forceBounds.y, Length(away)));
    body->AddForce(Normalized(away) * strength, ForceMode::Acceleration);
}
