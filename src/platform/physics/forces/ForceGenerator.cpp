/*
 * Turns a position and a velocity in the field's frame into an acceleration, whose strength fades
 * linearly with distance.
 */
#include "platform/physics/forces/ForceGenerator.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(ForceGenerator, FIELDS(kind, strength, range));

Vector3 ForceGenerator::AccelerationAt(Vector3 position, Vector3 velocity) const {
    const Vector3 offset = kind == Kind::ToPoint ? position : WithY(position, 0);
    // With strength 10 and range 4, an offset of 1 gives 7.5. A range of zero or less gives
    // nothing.
    const float amount = range > 0 ? strength * Clamp01(1 - Length(offset) / range) : 0;
    switch (kind) {
    case Kind::Lift: return Vec3::UP * amount;
    case Kind::Vortex: return Cross(Vec3::UP, Normalized(offset)) * amount;
    case Kind::ToAxis:
    case Kind::ToPoint: return Normalized(offset) * -amount;
    case Kind::Drag: break;
    }
    return velocity * -amount;
}
