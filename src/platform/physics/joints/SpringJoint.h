#pragma once

#include "platform/physics/joints/Joint.h"

/// An elastic rope between the two anchors: slack from `minDistance` to `maxDistance`, and a spring beyond.
class SpringJoint final : public Joint {
public:
    float spring = 10;     ///< Force per unit of stretch.
    float damper = 0.2f;   ///< Force per unit per second of stretching.
    float minDistance = 0; ///< Units between the anchors.
    float maxDistance = 0; ///< Units between the anchors; below `minDistance` it counts as that.

private:
    JointRules Rules() const override;
};
