/*
 * Records where each joint rests at the start, then every frame springs it towards that place as
 * the root now carries it.
 */
#include "core/motion/SpringJoints.h"

#include "platform/scene/Register.h"

REGISTER_RECORD(SpringJointTransform, FIELDS(joint, spring));
REGISTER_COMPONENT(SpringJoints, FIELDS(root, joints, clampDist));

void SpringJoints::OnStart() {
    for (SpringJointTransform& part : joints) {
        // Read in the space of the joint's parent but later transformed by `root`, so the two
        // agree when the joint is a direct child of `root`.
        part.SetLocalStartPos(part.joint->LocalPosition());
        part.spring.CurrentPos = part.joint->Position();
    }
}

void SpringJoints::OnUpdate() {
    for (SpringJointTransform& part : joints) {
        const Vector3 rest = root->TransformPoint(part.GetLocalStartPos());
        part.spring.TargetValue = rest;
        part.spring.Update();
        // With `clampDist` 1 and a gap of 3, the joint lands 1.5 away this frame; its velocity is
        // left as it was.
        if (Distance(part.spring.CurrentPos, rest) > clampDist)
            part.spring.CurrentPos = Lerp(part.spring.CurrentPos, rest, 0.5f);
        part.joint->SetPosition(part.spring.CurrentPos);
    }
}
