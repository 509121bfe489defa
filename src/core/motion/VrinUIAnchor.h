#pragma once

#include "platform/scene/Component.h"

class Camera;

/// Pins its object to a corner, an edge or the centre of a camera's picture.
class VrinUIAnchor final : public Component {
public:
    enum class Position {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight
    };
    enum class Space {
        Relative, ///< `depth` is the object's local z.
        Absolute, ///< `depth` is its distance in front of the camera.
    };

    Position anchorPosition = Position::MiddleCenter;
    Space depthSpace = Space::Relative;
    float depth = 1; ///< Units, as `depthSpace` says.
    Ref<Camera> cam; ///< Without one, the object stays where it is.
    /// Pins it within the main camera's picture instead of the whole of `cam`'s, inside any letterbox bars, and scales
    /// it with that picture's height: what belongs to the view, such as keys laid over it, stays on it.
    bool inMainPicture = false;

    /// Places the object now; `anchorPosition` takes over again afterwards.
    void SetAnchorPosition(Position newPos);

private:
    void OnStart() override { _authoredScale = Owner().LocalScale(); }
    void OnUpdate() override { SetAnchorPosition(anchorPosition); }
    void OnLateUpdate() override { SetAnchorPosition(anchorPosition); }

    Vector3 _authoredScale = Vec3::ONE;
};
