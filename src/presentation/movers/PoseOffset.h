#pragma once

#include "platform/scene/SceneObject.h"

/// One object's pose less another's, part by part.
struct PoseOffset {
    Vector3 position{}; ///< In the world.
    Vector3 angles{};   ///< Euler angles in the world.
    Vector3 scale{};    ///< Local.

    static PoseOffset Between(const SceneObject& leader, const SceneObject& follower) {
        return {leader.Position() - follower.Position(), leader.EulerAngles() - follower.EulerAngles(),
                leader.LocalScale() - follower.LocalScale()};
    }
};
