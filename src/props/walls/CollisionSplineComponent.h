#pragma once

#include "platform/geometry/Spline.h"

/// Marks a baked wall, and the object that holds a run's walls.
class CollisionWall final : public Component {
public:
    bool IsExterior = false; ///< A camera wall's buffer.
};

/// One run of a `CollisionSpline`, which is on its parent: a tall thin box for each segment of the `Spline` beside it.
class CollisionSplineComponent final : public Component {
public:
    /// The values are the layers' numbers.
    enum class CollisionLayer {
        Default = 0,
        Sky = 16,
        SelfCollision = 24,
        HoleBlocker = 26,
        HoleDriver = 27,
        OnlyBlockHole = 28,
    };

    static constexpr float COLLISION_Y_SCALE = 80;

    float SegmentWidth = 0.4f;                  ///< Thickness of each wall, in units.
    bool CreateCollisionBuffer = true;          ///< A camera wall gets a second wall behind it, for props.
    float CollisionBufferOffsetDistance = 0.4f; ///< Units that each wall stands to the side of the spline.
    bool BuildOnRightHandSide = true;           ///< The buffer's side, looking along the spline.
    CollisionLayer collisionLayer = CollisionLayer::HoleBlocker;

    /// Flattens the spline onto the ground, and replaces the walls. It also makes sure that the scene has a ceiling.
    void Bake();

private:
    void CreateCube(const Spline::Segment& segment, SceneObject& clParent, bool asExterior) const;

    bool _isCameraWall = false;
};
