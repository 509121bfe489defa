#pragma once

#include "platform/physics/joints/Joint.h"

/// Lets the body turn about `axis` through `anchor`. Angles are signed degrees from the rest pose.
class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    float minAngle = 0; ///< Degrees, with `useLimits`.
    float maxAngle = 0; ///< Degrees, with `useLimits`.
    bool useSpring = false;
    float spring = 0;      ///< Torque per radian away from `targetAngle`.
    float damper = 0;      ///< Torque per radian per second of turning, against the spring.
    float targetAngle = 0; ///< Degrees, where the spring rests.

    /// -180..180.
    float Angle() const;

private:
    JointRules Rules() const override;
};
