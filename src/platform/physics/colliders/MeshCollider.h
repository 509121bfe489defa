#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/physics/Collider.h"

/// A mesh's triangles, which have two sides and no inside, or its convex hull.
class MeshCollider final : public Collider {
public:
    Ref<Mesh> mesh;
    bool convex = false; ///< A trigger, or part of a body that is not kinematic, is always convex.
    bool oneWay = false; ///< Bodies and casts pass through the triangles from behind.

private:
    ShapeSize Measure(Vector3 scale) const override;
};
