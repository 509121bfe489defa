#pragma once

#include "platform/physics/joints/Joint.h"

enum class JointMotion { Locked, Limited, Free };

/// Locks, limits or drives each way of moving by itself. Its x is `axis`, and its y is as near the object's up as that
/// allows (the object's forward, if `axis` is up). By default it is a ball joint.
class ConfigurableJoint final : public Joint {
public:
    JointMotion xMotion = JointMotion::Locked;
    JointMotion yMotion = JointMotion::Locked;
    JointMotion zMotion = JointMotion::Locked;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;
    float linearLimit = 0;   ///< Either way from the connected anchor.
    Vector3 angularLimits{}; ///< Degrees either way, about x, y and z.

    JointDrive xDrive, yDrive, zDrive; ///< Towards the connected anchor.
    JointDrive angularDrive;           ///< Its spring towards the rest pose, its damper towards the velocity below.
    Vector3 targetAngularVelocity{};   ///< Radians per second, about the joint's axes.

private:
    JointRules Rules() const override;
};
