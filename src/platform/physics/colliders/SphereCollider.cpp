/*
 * Measures the sphere with one radius for all axes, so a scale of (1, -3, 2) triples it.
 */
#include "platform/physics/colliders/SphereCollider.h"

#include "platform/physics/internal/ShapeSize.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SphereCollider, BASE(Collider), FIELDS(radius));

ShapeSize SphereCollider::Measure(Vector3 scale) const {
    return {.kind = ShapeKind::Sphere, .radius = radius * std::max(std::abs(scale.x), ScaleAcross(scale, 0))};
}
