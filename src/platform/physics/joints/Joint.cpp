/*
 * Keeps the link that stands for a joint in the simulation, takes its rest pose on creation and on
 * `Connect`, and adds or removes it as the joint is enabled or disabled.
 */
#include "platform/physics/joints/Joint.h"

#include "platform/physics/internal/Simulation.h"
#include "platform/scene/Register.h"

// Just after the bodies, and before any script can move them from their rest pose.
REGISTER_COMPONENT(Joint, PRIORITY(PHYSICS_PRIORITY + 1),
                   FIELDS(connectedBody, anchor, axis, connectedAnchor, autoConfigureConnectedAnchor, enableCollision,
                          breakForce));
REGISTER_RECORD(JointDrive, FIELDS(spring, damper, maxForce));

Joint::Joint() = default;
// Defaulted here because `unique_ptr` can only destroy a complete `JointLink`, which the header
// merely declares.
Joint::~Joint() = default;

JointLink& Joint::Link() const {
    // Made on first use, so `Connect` works even before `OnCreate`.
    if (!_link)
        _link = std::make_unique<JointLink>(const_cast<Joint&>(*this));
    return *_link;
}

void Joint::Connect(Ref<Rigidbody> body) {
    connectedBody = body;
    // The body is set first, so that the rest pose is taken against the new one.
    Link().TakeRestPose();
}

Vector3 Joint::WorldAnchor() const {
    return Owner().TransformPoint(anchor);
}

Vector3 Joint::WorldConnectedAnchor() const {
    return connectedBody ? connectedBody->Owner().TransformPoint(connectedAnchor) : connectedAnchor;
}

Quaternion Joint::TurnFromRest() const {
    return Link().TurnFromRest();
}

void Joint::OnCreate() {
    if (!Get<Rigidbody>())
        Log::Error("The joint on {} needs a Rigidbody beside it", Owner().Path());
    Link().TakeRestPose();
}

void Joint::OnEnable() {
    Simulation::Get().Add(Link());
}

void Joint::OnDisable() {
    Simulation::Get().Remove(Link());
}
