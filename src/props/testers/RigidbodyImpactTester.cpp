/*
 * Remembers the pose at the start. A press then either lifts the body and gives it a random
 * rotation, or returns it to that pose. Both ways end in PlaceAtRest.
 */
#include "props/testers/RigidbodyImpactTester.h"

#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(RigidbodyImpactTester, FIELDS(dropHeight), OPERATIONS(Drop, ResetPosition));

void RigidbodyImpactTester::OnStart() {
    startPosition = Owner().Position();
    startRotation = Owner().Rotation();
}

void RigidbodyImpactTester::OnPointer(PointerEvent event, Vector2) {
    if (event == PointerEvent::Down)
        Input::Key(KeyCode::LeftShift).IsPressed() ? ResetPosition() : Drop();
}

void RigidbodyImpactTester::Drop() const {
    // The height counts from the present position, so presses in mid-air add up.
    PlaceAtRest(Owner().Position() + Vec3::UP * dropHeight, Random::Rotation());
}

void RigidbodyImpactTester::ResetPosition() const {
    PlaceAtRest(startPosition, startRotation);
}

void RigidbodyImpactTester::PlaceAtRest(Vector3 position, Quaternion rotation) const {
    Owner().SetPose(position, rotation);
    Rigidbody& body = *Get<Rigidbody>();
    // A kinematic body ignores gravity and would hang where it was put.
    body.isKinematic = false;
    // Otherwise the speed of the last fall would carry over into the next.
    body.SetVelocity(Vec3::ZERO);
    body.SetAngularVelocity(Vec3::ZERO);
}
