/*
 * Drags two joints after a bag: each update puts both through the same step, each with its own
 * spring and the local position it had at the start.
 */
#include "presentation/effects/FlourBag.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(FlourBag, FIELDS(jointRoot, topJoint, bottomJoint, topSpring, bottomSpring, clampDist));

void FlourBag::OnStart() {
    _topStartPos = topJoint->LocalPosition();
    _bottomStartPos = bottomJoint->LocalPosition();
    // Starting the springs where the joints are keeps them from swinging in from elsewhere.
    topSpring.CurrentPos = topJoint->Position();
    bottomSpring.CurrentPos = bottomJoint->Position();
}

void FlourBag::OnUpdate() {
    Trail(*topJoint, topSpring, _topStartPos);
    Trail(*bottomJoint, bottomSpring, _bottomStartPos);
}

void FlourBag::Trail(SceneObject& joint, SpringVector3& spring, Vector3 restPosition) const {
    spring.TargetValue = jointRoot->TransformPoint(restPosition);
    spring.Update();
    // With a `clampDist` of 1, a lag of 3 is cut to 1.5 in this update, and again in the next if
    // it is still too long.
    if (Distance(spring.CurrentPos, spring.TargetValue) > clampDist)
        spring.CurrentPos = (spring.CurrentPos + spring.TargetValue) / 2.0f;
    joint.SetPosition(spring.CurrentPos);
}
