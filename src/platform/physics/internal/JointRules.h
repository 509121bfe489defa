#pragma once

#include "platform/physics/joints/Joint.h"

#include <array>

/// What a joint allows. Every kind of joint is one of these; by default nothing may move.
struct JointRules {
    /// One way of moving, in units or radians from the rest pose.
    struct Freedom {
        float low = 0, high = 0;
        JointDrive drive;
        float targetPosition = 0, targetVelocity = 0;

        static Freedom Free() { return {-INFINITE, INFINITE}; }
        friend bool operator==(const Freedom&, const Freedom&) = default;
    };

    std::array<Freedom, 3> linear, angular;
    /// The distance between the anchors: slack between its bounds, and pulled back to them by its drive.
    Freedom rope = Freedom::Free();

    friend bool operator==(const JointRules&, const JointRules&) = default;
};
