/*
 * Pushes on each body for as long as it stays in the trigger, either with a steady lift or with a
 * buoyancy that depends on depth and rising speed.
 */
#include "props/water/WaterSurface.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(WaterSurface, FIELDS(booster, waterLevel, floatHeight, bounceDamp));

namespace {
constexpr float LOWEST_REACH = -3;
constexpr float THINNEST_FLOAT_HEIGHT = 0.001f;
} // namespace

void WaterSurface::OnTriggerStay(Collider& other) {
    const Ref<Rigidbody> body = other.Get<Rigidbody>();
    const Vector3 position = other.Owner().Position();
    if (!body || position.y <= LOWEST_REACH)
        return;
    if (booster) {
        // As a velocity change this ignores mass, so light and heavy bodies rise alike.
        body->AddForce(Vec3::UP, ForceMode::VelocityChange);
        return;
    }
    // With a level of 0 and a float height of 2, a pivot at 1 gives 0.5, at 2 gives 0 and at -1
    // gives 1.5. The lower bound on the divisor covers the default float height of 0.
    const float buoyancy = 1 - (position.y - waterLevel) / std::max(floatHeight, THINNEST_FLOAT_HEIGHT);
    if (buoyancy > 0)
        body->AddForceAtPosition(-Physics::GRAVITY * (buoyancy - body->Velocity().y * bounceDamp), position);
}
