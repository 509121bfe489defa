#pragma once

#include "platform/physics/joints/Joint.h"

/// Holds the rest pose.
class FixedJoint final : public Joint {
private:
    JointRules Rules() const override;
};
