/*
 * Frees every axis and leaves the pull between the anchors to a rope rule alone.
 */
#include "platform/physics/joints/SpringJoint.h"

#include "platform/physics/internal/JointRules.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SpringJoint, BASE(Joint), FIELDS(spring, damper, minDistance, maxDistance));

JointRules SpringJoint::Rules() const {
    JointRules rules;
    rules.linear.fill(JointRules::Freedom::Free());
    rules.angular.fill(JointRules::Freedom::Free());
    // The upper end never falls below the lower: 2 and 0 give 2 to 2.
    rules.rope = {minDistance, std::max(minDistance, maxDistance), {spring, damper}};
    return rules;
}
