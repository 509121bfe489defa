#pragma once

#include "platform/geometry/Mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <array>
#include <memory>
#include <optional>

using Edge = std::array<int, 2>;

/// The unscaled collision forms of one revision of a mesh, shared by all its colliders and each made on first use.
class MeshShapes {
public:
    struct Hull {
        std::vector<btVector3> corners;
        std::vector<Edge> edges;
    };

    /// The mesh must have a triangle.
    static std::shared_ptr<MeshShapes> Of(Mesh& mesh);

    explicit MeshShapes(const Mesh& mesh);

    Hull& ConvexHull();
    btBvhTriangleMeshShape& Triangles();
    /// Towards the triangle's front, and not of length 1.
    btVector3 Normal(int triangle) const;

private:
    int _revision;
    std::vector<btVector3> _corners; ///< Three for each triangle.
    std::optional<Hull> _hull;
    btTriangleMesh _storage;
    std::optional<btBvhTriangleMeshShape> _triangles;
};
