#pragma once

#include "platform/physics/joints/Joint.h"

/// Holds the rest pose.
class FixedJoint final : public Joint {
private:
    void Constrain(JointRows& rows) const override;
};
