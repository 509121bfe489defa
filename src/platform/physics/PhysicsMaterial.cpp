/*
 * Blends the friction or bounciness of two touching surfaces into one value, by a rule that both
 * materials help to choose.
 */
#include "platform/physics/PhysicsMaterial.h"

#include "platform/scene/Register.h"

REGISTER_RECORD(PhysicsMaterial, FIELDS(dynamicFriction, staticFriction, bounciness, frictionCombine, bounceCombine));

namespace {

float Combined(float a, float b, Combine rule) {
    switch (rule) {
    case Combine::Minimum: return std::min(a, b);
    case Combine::Multiply: return a * b;
    case Combine::Maximum: return std::max(a, b);
    case Combine::Average: break;
    }
    return (a + b) / 2;
}

} // namespace

float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b, bool sliding) {
    const auto friction = sliding ? &PhysicsMaterial::dynamicFriction : &PhysicsMaterial::staticFriction;
    // The enum's order ranks the rules. Frictions 0.6 and 0 average to 0.3, but give 0 if either
    // material asks for `Minimum`.
    return Combined(a.*friction, b.*friction, std::max(a.frictionCombine, b.frictionCombine));
}

float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    return Combined(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
}
