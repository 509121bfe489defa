/*
 * Keeps a scooter at full throttle and puts it back at its start whenever it passes `endX`.
 * Touching the hole's trigger flips it, which ends both the driving and the looping.
 */
#include "levels/freeway/ScooterTrafficAI.h"

#include "core/Layer.h"
#include "levels/freeway/Scooter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ScooterTrafficAI, FIELDS(scooter, startX, endX, startPos, startRot, flipped, flipForce),
                   OPERATIONS(Flip));

void ScooterTrafficAI::OnStart() {
    if (!scooter)
        scooter = Get<Scooter>();
    // Only x comes from the settings; height and lane are those it was placed with.
    startPos = {startX, Owner().Position().y, Owner().Position().z};
    startRot = Owner().Rotation();
}

void ScooterTrafficAI::OnUpdate() {
    if (flipped)
        return;
    // Tests for rising x, so `startX` must lie below `endX`.
    if (Owner().Position().x > endX)
        Owner().SetPose(startPos, startRot); // Round again; the speed is kept.
    scooter->gas = 1;
}

void ScooterTrafficAI::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() == Layer::HoleTrigger && !flipped)
        Flip();
}

void ScooterTrafficAI::Flip() {
    Log::Info("Scooter flipped!");
    Rigidbody& body = *scooter->_rigidbody;
    body.AddForce(Vec3::UP * flipForce, ForceMode::Impulse);
    body.AddTorque({0, 0, -2 * flipForce}, ForceMode::Impulse);
    flipped = true;
    scooter->DropPayload();
}
