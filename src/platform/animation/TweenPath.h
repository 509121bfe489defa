#pragma once

#include "platform/scene/Component.h"

/// A named list of points for `Tween::MoveAlong`: the flight of a camera from one pose to another.
class TweenPath final : public Component {
public:
    std::vector<Vector3> nodes; ///< In world space.
    std::string pathName;
    Ref<SceneObject> startCam, endCam;

    /// The nodes, with the positions of `startCam` and `endCam` at the ends unless the nodes already reach them.
    std::vector<Vector3> Points() const;

    /// The points of the active path of that name; none, after a warning, if there is no such path.
    static std::vector<Vector3> PointsOf(std::string_view name);
};
