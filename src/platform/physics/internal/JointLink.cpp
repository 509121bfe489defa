/*
 * Ties a joint component to a Bullet constraint and follows its changes. Update compares the
 * joint's fields and running bodies with the copies kept from the last call, retaking the rest
 * pose, tying, untying or waking as needed. WriteRows then measures the current stance and writes
 * it with the rules that Update stored, so Update has to come first.
 */
#include "platform/physics/internal/JointLink.h"

#include "platform/physics/internal/Simulation.h"

namespace {

/// Turns x to the axis, and y as near up as it can.
Quaternion FrameAround(Vector3 axis) {
    const Vector3 x = axis == Vec3::ZERO ? Vec3::RIGHT : Normalized(axis);
    // Up gives no usable cross product with an axis that is nearly vertical, so forward replaces
    // it there.
    const Vector3 z = Normalized(Cross(x, std::abs(x.y) > 0.99f ? Vec3::FORWARD : Vec3::UP));
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Body* RunningBody(Ref<Rigidbody> body) {
    return body && body->IsRunning() ? &body->Simulated() : nullptr;
}

} // namespace

Quaternion JointLink::ConnectedRotation() const {
    return joint.connectedBody ? joint.connectedBody->Owner().Rotation() : Quaternion{};
}

void JointLink::TakeRestPose() {
    _restPartner = joint.connectedBody;
    // Kept relative to the partner, so that CurrentStance finds no turn while both sides keep this
    // pose, wherever the pair goes.
    _restRotation = Inverse(ConnectedRotation()) * joint.Owner().Rotation();
    ConfigureConnectedAnchor();
}

void JointLink::ConfigureConnectedAnchor() {
    // Noted even if the connected anchor is set by hand; otherwise Update would see the same
    // change on every call.
    _anchor = joint.anchor;
    if (!joint.autoConfigureConnectedAnchor)
        return;
    const Vector3 anchor = joint.WorldAnchor();
    joint.connectedAnchor = joint.connectedBody ? joint.connectedBody->Owner().InverseTransformPoint(anchor) : anchor;
    _connectedAnchor = joint.connectedAnchor;
}

JointRows::Stance JointLink::CurrentStance() const {
    const Quaternion local = FrameAround(joint.axis);
    const Quaternion frame = ConnectedRotation() * _restRotation * local;
    const Quaternion turn = Normalized(Inverse(frame) * joint.Owner().Rotation() * local);
    // Both signs are the same rotation. Taking w as not negative picks the shorter way: 270
    // degrees about x becomes -90.
    return {joint.WorldAnchor(), joint.WorldConnectedAnchor(), frame, turn.w < 0 ? -turn : turn};
}

void JointLink::Update() {
    if (joint.connectedBody != _restPartner)
        TakeRestPose();
    else if (joint.anchor != _anchor)
        ConfigureConnectedAnchor();

    Body* own = RunningBody(joint.Get<Rigidbody>());
    Body* connected = RunningBody(joint.connectedBody);
    // Only an empty reference means the world. One that has an id but gives no running body unties
    // the joint.
    const bool toWorld = joint.connectedBody.Id() == ObjectId{};
    if (!own || own == connected || !(connected || toWorld))
        Untie();
    else if (own != _own || connected != _connected || joint.enableCollision != _bodiesCollide)
        Tie(*own, connected);

    const JointRules rules = joint.Rules();
    if (rules != _rules || joint.connectedAnchor != _connectedAnchor)
        WakeBodies();
    _rules = rules;
    _connectedAnchor = joint.connectedAnchor;
}

void JointLink::Tie(Body& own, Body* connected) {
    Untie();
    Simulation& simulation = Simulation::Get();
    _own = &own;
    _connected = connected;
    _bodiesCollide = joint.enableCollision;
    _rows.emplace(own.rigid, connected ? connected->rigid : simulation.Immovable());
    own.joints.push_back(this);
    if (connected) {
        connected->joints.push_back(this);
        simulation.Refilter(own);
        WakeBodies();
    }
}

void JointLink::Untie() {
    if (!_own)
        return;
    // Must come before the pointers are cleared, as it wakes the bodies through them.
    WakeBodies();
    std::erase(_own->joints, this);
    if (_connected) {
        std::erase(_connected->joints, this);
        Simulation::Get().Refilter(*_own);
    }
    _own = _connected = nullptr;
    _rows.reset();
}

void JointLink::WakeBodies() const {
    for (Body* body : {_own, _connected})
        if (body)
            body->Wake();
}

btTypedConstraint& JointLink::WriteRows() {
    _rows->Write(_rules, CurrentStance());
    return *_rows;
}
