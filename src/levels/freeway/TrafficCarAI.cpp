/*
 * Pushes the car sideways with its rigidbody, through one method that both the per-frame road
 * check and the hole's trigger contact call with a signed force.
 */
#include "levels/freeway/TrafficCarAI.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TrafficCarAI, FIELDS(driveForce, checkToPullForward, unlockIfThisIsCollected, rayCheckDist),
                   OPERATIONS(Drive));

void TrafficCarAI::OnUpdate() {
    if (checkToPullForward && !Physics::Raycast({Owner().Position(), -Owner().Right()}, rayCheckDist))
        Drive(driveForce);
}

void TrafficCarAI::Drive(float force) const {
    Get<Rigidbody>()->AddForce(-Owner().Right() * force);
}

void TrafficCarAI::OnTriggerStay(Collider& other) {
    if (other.Owner().Layer() != Layer::HoleTrigger || !unlockIfThisIsCollected ||
        unlockIfThisIsCollected->Position().y <= 0)
        return;
    // The side is chosen in world x: with the hole at 3 and the car at 5, the push is +driveForce,
    // along the car's left.
    Drive(RM::holePos.x < Owner().Position().x ? driveForce : -driveForce);
}
