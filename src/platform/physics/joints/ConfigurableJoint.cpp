/*
 * Translates the joint's settings for each axis into the ranges, drives and target velocities of
 * `JointRules`, three for moving and three for turning.
 */
#include "platform/physics/joints/ConfigurableJoint.h"

#include "platform/physics/internal/JointRules.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ConfigurableJoint, BASE(Joint),
                   FIELDS(xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion, linearLimit,
                          angularLimits, xDrive, yDrive, zDrive, angularDrive, targetAngularVelocity));

namespace {

JointRules::Freedom FreedomOf(JointMotion motion, float limit, JointDrive drive, float targetVelocity = 0) {
    // Any other motion gets a reach of 0, which makes both ends of the range 0 and locks the axis.
    // `Limited` with a limit of 2 gives -2 to 2.
    const float reach = motion == JointMotion::Free ? INFINITE : motion == JointMotion::Limited ? limit : 0;
    return {.low = -reach, .high = reach, .drive = drive, .targetVelocity = targetVelocity};
}

} // namespace

JointRules ConfigurableJoint::Rules() const {
    const auto turning = [&](JointMotion motion, int i) {
        // Limits are set in degrees but passed on in radians, so 90 becomes about 1.57 either way.
        // The three turning axes share one drive, each with its own target velocity.
        return FreedomOf(motion, angularLimits[i] * DEG_TO_RAD, angularDrive, targetAngularVelocity[i]);
    };
    return {{FreedomOf(xMotion, linearLimit, xDrive), FreedomOf(yMotion, linearLimit, yDrive),
             FreedomOf(zMotion, linearLimit, zDrive)},
            {turning(angularXMotion, 0), turning(angularYMotion, 1), turning(angularZMotion, 2)}};
}
