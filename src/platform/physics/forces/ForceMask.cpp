/*
 * Weighs a point by its distance outside a sphere or an upright cylinder, in the frame's own
 * space.
 */
#include "platform/physics/forces/ForceMask.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(ForceMask, FIELDS(shape, center, radius, height, falloff, weight));

float ForceMask::WeightAt(Vector3 position) const {
    const Vector3 offset = position - center;
    const float outside = shape == Shape::Sphere
                              ? Length(offset) - radius
                              : std::max(Length(WithY(offset, 0)) - radius, std::abs(offset.y) - height / 2);
    // With falloff 1, a point 0.25 outside gets three quarters of the weight.
    return outside <= 0 ? weight : weight * InverseLerp(falloff, 0, outside);
}
