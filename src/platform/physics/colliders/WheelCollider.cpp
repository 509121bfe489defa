/*
 * Carries a vehicle on sprung wheels: Support casts down from the hub, turns the hit distance into
 * a damped spring force, and adds a sideways force limited by that load. Both push the vehicle's
 * Body at the hit point. In the air the rpm keeps its last value.
 */
#include "platform/physics/colliders/WheelCollider.h"

#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Simulation.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(WheelCollider, FIELDS(radius, center, suspensionDistance, spring, damper, grip, steerAngle));

namespace {

/// The share of a sideways slip that one wheel takes out in a step. Several wheels act at once.
constexpr float SLIP_TAKEN = 0.5f;
constexpr float SECONDS_PER_MINUTE = 60;

} // namespace

void WheelCollider::Support() {
    const Ref<Rigidbody> vehicle = Owner().GetInParent<Rigidbody>();
    if (!vehicle || !vehicle->IsRunning())
        return;
    Body& body = vehicle->Simulated();
    const LayerMask layers = Physics::LayersMetBy(Owner().Layer());
    const auto isGround = [&body, layers](const Fixture& fixture) {
        return layers.Has(fixture.collider.Owner().Layer()) && !fixture.collider.isTrigger && fixture.body != &body;
    };

    const float worldRadius = radius * ScaleAcross(Owner().WorldScale(), 0);
    // Measured from the fully pressed hub to the bottom of a hanging wheel. At unit scale that is
    // 0.2 + 0.5 = 0.7, so a hit at 0.6 means the spring is pressed by 0.1.
    const float reach = suspensionDistance + worldRadius;
    const auto hit = Simulation::Get().Cast({Owner().TransformPoint(center), -Owner().Up()}, 0, reach, isGround);
    _grounded = hit.has_value();
    if (!hit)
        return;

    const Vector3 axle = Owner().Rotation() * AngleAxis(steerAngle, Vec3::UP) * Vec3::RIGHT;
    const Vector3 sideways = Normalized(ProjectOnPlane(axle, hit->normal));
    const Vector3 velocity = vehicle->PointVelocity(hit->point);
    _rpm = Dot(velocity, Cross(sideways, hit->normal)) / (2 * PI * worldRadius) * SECONDS_PER_MINUTE;
    if (vehicle->isKinematic)
        return;

    // Pushing against the mass that the body shows at this point keeps a stiff spring from overshooting.
    const auto yield = [&](Vector3 direction) {
        return body.rigid.computeImpulseDenominator(ToBullet(hit->point), ToBullet(direction));
    };
    // The added stiffness * STEP counts the compression that this step's own motion will bring,
    // which keeps the spring stable at long steps.
    const float stiffness = spring * body.Mass(), resistance = damper * body.Mass() + stiffness * Time::STEP;
    const Vector3 fall = vehicle->useGravity ? Physics::GRAVITY * Time::STEP : Vec3::ZERO;
    const float push = stiffness * (reach - hit->distance) - resistance * Dot(velocity + fall, hit->normal);
    // The floor of zero keeps a stretched or strongly damped spring from pulling the body towards
    // the ground.
    const float load = std::max(0.0f, push / (1 + resistance * Time::STEP * yield(hit->normal)));
    // This force would take out half of the slip in one step; beyond grip * load the wheel slides.
    const float hold = -SLIP_TAKEN * Dot(velocity, sideways) / (yield(sideways) * Time::STEP);
    body.Push(hit->normal * load + sideways * Clamp(hold, -grip * load, grip * load), hit->point, ForceMode::Force);
}
