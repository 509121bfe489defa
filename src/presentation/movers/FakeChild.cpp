/*
 * Records how the object lies relative to its parent at the start, both as plain differences and
 * in the parent's own space, and rebuilds its pose from one of the two each frame.
 */
#include "presentation/movers/FakeChild.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(FakeChild, FIELDS(parent, _type, usePosition, useRotation, useScale));

void FakeChild::OnStart() {
    _offset = PoseOffset::Between(*parent, Owner());

    // A parent that starts with no size along an axis counts as full size there.
    const Vector3 scale = parent->WorldScale();
    const Vector3 divisor = glm::mix(scale, Vec3::ONE, glm::equal(scale, Vec3::ZERO));
    // The offset is parent less follower, hence the minus. With the parent at 10 and scale 2, and
    // the follower at 14, this is 4 / 2 = 2; if the parent grows to 3, the follower moves to 10 +
    // 2 * 3 = 16.
    _localPosition = parent->InverseTransformDirection(-_offset.position) / divisor;
    _localRotation = Inverse(parent->Rotation()) * Owner().Rotation();
    _localScale = Owner().WorldScale() / divisor;
}

void FakeChild::OnUpdate() {
    if (!parent)
        return;
    if (_type == Type::Copy)
        KeepOffsets();
    else
        FollowAsChild();
}

void FakeChild::KeepOffsets() {
    if (usePosition)
        Owner().SetPosition(parent->Position() - _offset.position);
    if (useRotation)
        Owner().SetEulerAngles(parent->EulerAngles() - _offset.angles);
    if (useScale)
        Owner().SetLocalScale(parent->LocalScale() - _offset.scale);
}

void FakeChild::FollowAsChild() {
    Owner().SetPose(parent->Position() + parent->TransformDirection(_localPosition * parent->WorldScale()),
                    parent->Rotation() * _localRotation);
    if (useScale)
        Owner().SetLocalScale(_localScale * parent->WorldScale());
}
