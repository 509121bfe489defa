/*
 * Describes a joint with nothing freed: the default rules keep it in its rest pose.
 */
#include "platform/physics/joints/FixedJoint.h"

#include "platform/physics/internal/JointRules.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(FixedJoint, BASE(Joint));

JointRules FixedJoint::Rules() const {
    return {};
}
