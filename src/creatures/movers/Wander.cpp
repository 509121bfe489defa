/*
 * Slides a creature along a random flat vector, `_wanderPoint`, which one repeating call renews
 * while another adds hops. Turning, sliding and timed hops all need `wander` and ground below, so
 * a chase can pause them by the flag while the timers run on.
 */
#include "creatures/movers/Wander.h"

#include "core/Globals.h"
#include "core/Layer.h"
#include "platform/animation/Tween.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Wander, FIELDS(wander, waitToWander, mod),
                   OPERATIONS(StartRepeating, NewDirection, CheckForJump, Jump));

namespace {

constexpr float HOP_INTERVAL = 0.5f;
constexpr float HOP_FORCE = Globals::jumpHeight / 1.5f;
constexpr float TURN_TIME = 0.5f;
constexpr float GROUND_MARGIN = 0.1f;

} // namespace

void Wander::OnStart() {
    // A random delay keeps creatures that start together from turning and hopping in step.
    CallAfter("StartRepeating", Random::Value());
}

void Wander::StartRepeating() {
    CallRepeating("NewDirection", 0, Globals::turnFrequency);
    CallRepeating("CheckForJump", HOP_INTERVAL, HOP_INTERVAL);
}

void Wander::NewDirection() {
    if (!wander || !IsGrounded())
        return;
    _wanderPoint = Vector3{Random::Range(-1, 1), 0, Random::Range(-1, 1)};
    Tween::LookTo(Owner(), Owner().Position() + _wanderPoint, TURN_TIME).Eased(EaseType::EaseOutQuad);
    waitToWander = false;
}

void Wander::OnUpdate() {
    // The vector gives the direction, and its length is cut to one frame's step. A `mod` of 2
    // halves that step; it must not be 0.
    if (wander && Owner().Layer() != Layer::Fall && IsGrounded())
        Owner().Translate(ClampLength(_wanderPoint, Globals::wanderSpeed / mod * Time::Delta()));
}

void Wander::CheckForJump() {
    if (wander)
        Jump();
}

void Wander::Jump() {
    if (IsGrounded())
        Get<Rigidbody>()->AddForce(Vec3::UP * (HOP_FORCE / mod));
}

bool Wander::IsGrounded() const {
    // Extents are half sizes: with 0.4, the ray reaches 0.5 below the pivot.
    const float reach = Get<Collider>()->WorldBounds().extents.y + GROUND_MARGIN;
    return Physics::Raycast({Owner().Position(), Vec3::DOWN}, reach).has_value();
}
