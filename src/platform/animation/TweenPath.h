#pragma once

#include "platform/scene/Component.h"

/// A list of points for `Tween::MoveAlong`: the flight of a camera from one pose to another.
class TweenPath final : public Component {
public:
    std::vector<Vector3> nodes; ///< In world space.
    Ref<SceneObject> startCam, endCam;

    /// The nodes, with the positions of `startCam` and `endCam` at the ends unless the nodes already reach them.
    std::vector<Vector3> Points() const;
};
