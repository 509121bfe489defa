/*
 * Turns the hinge's degree fields into rules in radians for a single free turning axis, and reads
 * the present angle back.
 */
#include "platform/physics/joints/HingeJoint.h"

#include "platform/physics/internal/JointRules.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HingeJoint, BASE(Joint),
                   FIELDS(useLimits, minAngle, maxAngle, useSpring, spring, damper, targetAngle));

float HingeJoint::Angle() const {
    const Quaternion turn = TurnFromRest();
    // A quaternion holds the half angle, hence the 2: x and w both 0.707 give 90 degrees.
    return 2 * std::atan2(turn.x, turn.w) * RAD_TO_DEG;
}

JointRules HingeJoint::Rules() const {
    JointRules rules;
    JointRules::Freedom& swing = rules.angular[0] = JointRules::Freedom::Free();
    // Limits and spring are independent, so a hinge may have both.
    if (useLimits) {
        swing.low = minAngle * DEG_TO_RAD;
        swing.high = maxAngle * DEG_TO_RAD;
    }
    if (useSpring) {
        swing.drive = {spring, damper};
        swing.targetPosition = targetAngle * DEG_TO_RAD;
    }
    return rules;
}
