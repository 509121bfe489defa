/*
 * Measures a cylinder as a scaled radius and half its scaled height.
 */
#include "platform/physics/colliders/CylinderCollider.h"

#include "platform/physics/internal/ShapeSize.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CylinderCollider, BASE(Collider), FIELDS(radius, height, axis));

ShapeSize CylinderCollider::Measure(Vector3 scale) const {
    // Doubles as the index into `scale`: with `Axis::Y`, height 1 at y scale 3 gives 1.5.
    const int along = static_cast<int>(axis);
    return {.kind = ShapeKind::Cylinder,
            .radius = radius * ScaleAcross(scale, along),
            .halfHeight = std::abs(height * scale[along]) / 2,
            .axis = along};
}
