/*
 * Describes a mesh as a convex hull or as triangles, with the scale passed along unapplied.
 */
#include "platform/physics/colliders/MeshCollider.h"

#include "platform/physics/internal/ShapeSize.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(MeshCollider, BASE(Collider), FIELDS(mesh, convex, oneWay));

ShapeSize MeshCollider::Measure(Vector3 scale) const {
    // Fewer than three indices make no triangle, so the shape stays empty.
    if (!mesh || mesh->indices.size() < 3)
        return {};
    return {.kind = convex ? ShapeKind::Hull : ShapeKind::Triangles,
            .mesh = mesh,
            .revision = mesh->Revision(),
            .scale = scale,
            .oneWay = oneWay};
}
