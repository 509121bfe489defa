/*
 * Launches its body at the hole in one of two modes. With chaseHole, OnUpdate jumps whenever the
 * hole is near enough; without it, OnTriggerEnter waits for a collider tagged as the hole. Both
 * need _jumpTimer at 0, but Jump itself does not check it, so an outside call leaps at once.
 */
#include "creatures/eating/FrittleJumper.h"

#include "core/RM.h"
#include "core/util/Utils.h"
#include "creatures/Behaviors.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(FrittleJumper,
                   FIELDS(jumpHeight, jumpForwardForce, timeGroundedBeforeJump, particles, jumpSound, chaseHole,
                          chaseHoleMaxDist),
                   OPERATIONS(Jump));

namespace {

constexpr Vector2 FLIGHT_TIME{0.5f, 2};
constexpr float TUMBLE_TORQUE = 30;

} // namespace

void FrittleJumper::OnUpdate() {
    if (chaseHole && _jumpTimer <= 0 && Distance(Owner().Position(), RM::holePos) < chaseHoleMaxDist)
        Jump();
    // Time in the air does not count: with a 1-second wait and a 2-second flight, the next jump is
    // about 3 seconds off.
    if (Behaviors::IsGrounded(Owner()))
        _jumpTimer = Clamp(_jumpTimer - Time::Delta(), 0, timeGroundedBeforeJump);
}

void FrittleJumper::OnTriggerEnter(Collider& other) {
    if (!chaseHole && _jumpTimer <= 0 && other.Owner().HasTag("hole"))
        Jump();
}

void FrittleJumper::Jump() {
    Rigidbody& body = *Get<Rigidbody>();
    body.AddForce(JumpVelocity(), ForceMode::VelocityChange);
    body.AddTorque(Random::OnUnitSphere() * TUMBLE_TORQUE);
    _jumpTimer = timeGroundedBeforeJump;
    if (particles)
        particles->Play();
    Audio::Play(jumpSound);
}

Vector3 FrittleJumper::JumpVelocity() const {
    if (chaseHole)
        return Utils::CalculateForceToPosition(Owner().Position(), RM::holePos, Random::Range(FLIGHT_TIME));
    // With the hole 2 units away along x and a jumpForwardForce of 1.5, the result is 3 along x,
    // with jumpHeight upward.
    return WithY((RM::holePos - Owner().Position()) * jumpForwardForce, jumpHeight);
}
