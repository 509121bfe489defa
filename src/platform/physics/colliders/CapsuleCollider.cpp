/*
 * Measures a capsule as a scaled radius and half the straight part between its caps.
 */
#include "platform/physics/colliders/CapsuleCollider.h"

#include "platform/physics/internal/ShapeSize.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CapsuleCollider, BASE(Collider), FIELDS(radius, height, axis));

ShapeSize CapsuleCollider::Measure(Vector3 scale) const {
    const int along = static_cast<int>(axis);
    const float worldRadius = radius * ScaleAcross(scale, along);
    // Height 2 and radius 0.5 leave 0.5; height 1 leaves 0, a sphere.
    const float straight = std::max(0.0f, std::abs(height * scale[along]) / 2 - worldRadius);
    return {.kind = ShapeKind::Capsule, .radius = worldRadius, .halfHeight = straight, .axis = along};
}
