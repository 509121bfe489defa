#pragma once

#include "platform/geometry/Mesh.h"

enum class ShapeKind { None, Box, Sphere, Capsule, Cylinder, Hull, Triangles, Rim };

/// A collider's shape in world units, as plain data. Its members may be zero, but only `scale` is ever negative.
struct ShapeSize {
    ShapeKind kind = ShapeKind::None;
    Vector3 half{};       ///< Of a box.
    float radius = 0;     ///< Of a round shape, or of the rim's opening.
    float halfHeight = 0; ///< Along `axis`: of a cylinder, a capsule's straight part, or the rim's shaft.
    int axis = 1;
    float level = 0; ///< Of the rim.

    Ref<Mesh> mesh;
    int revision = 0;
    Vector3 scale = Vec3::ONE; ///< Of the mesh.
    bool oneWay = false;

    friend bool operator==(const ShapeSize&, const ShapeSize&) = default;
};

/// The larger of the two scales across an axis.
inline float ScaleAcross(Vector3 scale, int axis) {
    return std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
}
