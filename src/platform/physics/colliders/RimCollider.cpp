/*
 * Reduces the rim to a ShapeSize in which the radius follows scale.x alone, while level and halved
 * depth stay unscaled.
 */
#include "platform/physics/colliders/RimCollider.h"

#include "platform/physics/internal/ShapeSize.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(RimCollider, BASE(Collider), FIELDS(radius, level, depth));

ShapeSize RimCollider::Measure(Vector3 scale) const {
    return {.kind = ShapeKind::Rim, .radius = radius * std::abs(scale.x), .halfHeight = depth / 2, .level = level};
}
