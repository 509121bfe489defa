/*
 * Measures a box as half its scaled size along each axis.
 */
#include "platform/physics/colliders/BoxCollider.h"

#include "platform/physics/internal/ShapeSize.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(BoxCollider, BASE(Collider), FIELDS(size));

ShapeSize BoxCollider::Measure(Vector3 scale) const {
    // A mirroring scale of -2 still gives 1.
    return {.kind = ShapeKind::Box, .half = glm::abs(size * scale) / 2.0f};
}
