#pragma once

#include "platform/physics/joints/Joint.h"

/// An elastic rope between the two anchors: slack from `minDistance` to `maxDistance`, and a spring beyond.
class SpringJoint final : public Joint {
public:
    float spring = 10; ///< Force per unit of stretch.
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;

private:
    JointRules Rules() const override;
};
