#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

class CollisionSplineComponent;
class SetCollisionOnCameraMove;
class Spline;

/// A set of invisible walls along splines, which are baked when the scene loads.
class CollisionSpline final : public Component {
public:
    /// Makes them camera walls, switched shot by shot. Without it they are the level's outer walls.
    Ref<SetCollisionOnCameraMove> CameraCollision;
    std::vector<Ref<CollisionSplineComponent>> CollisionComponents; ///< On its children.

    /// Adds a run of two nodes, which is not baked yet.
    SceneObject& CreateCollisionSplineComponent();
    static void SetupChildren(Spline& spline);
    static std::string GetNodeName(int num);
    /// Up to the first empty entry.
    void BakeAllComponents();
    /// "OuterCollision", or the shots in which the walls are solid: "013Collision".
    std::string BakedName() const;

private:
    void OnCreate() override { BakeAllComponents(); }
};

/// Lists a level's wall sets.
class CollisionSplineParent final : public Component {
public:
    std::vector<Ref<CollisionSpline>> CollisionSplines;
};
