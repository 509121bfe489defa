/*
 * Keeps the bat frozen through its `FallState` until a lit flashlight's trigger enters its own,
 * then pushes it up whenever it drops too fast. `_asleep` links the two halves: `WakeUp` clears
 * it, and `OnUpdate` passes it on to the wings and skips the flutter while it is set.
 */
#include "creatures/birds/Bat.h"

#include "core/Layer.h"
#include "creatures/Behaviors.h"
#include "hole/FallState.h"
#include "levels/darkhouse/Flashlight.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Bat, FIELDS(startSleeping, maxFlap, yVelBeforeFlap), OPERATIONS(WakeUp));

void Bat::OnStart() {
    _asleep = startSleeping;
    if (_asleep)
        Get<FallState>()->Freeze();
}

void Bat::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() != Layer::Lighting)
        return;
    // The collider may sit on a child of the lamp, hence the search through parents. The lamp must
    // be on at the moment of entry.
    const Ref<Flashlight> flashlight = other.Owner().GetInParent<Flashlight>();
    if (!flashlight || !flashlight->turnedOn)
        return;
    Log::Info("Hit lighting!");
    if (_asleep)
        WakeUp();
}

void Bat::WakeUp() {
    Log::Info("Bat woke up");
    _asleep = false;
    Get<FallState>()->SetCamUnfreze(0);
    Get<FallState>()->Unfreeze();
    Get<Rigidbody>()->AddForce(Vec3::UP);
}

void Bat::OnUpdate() {
    if (const Ref<Animator> wings = Get<Animator>())
        wings->SetBool("Awake", !_asleep);
    Rigidbody& body = *Get<Rigidbody>();
    // At or below height 0 it gets no more pushes and just falls on.
    if (_asleep || body.Velocity().y >= yVelBeforeFlap || Owner().Position().y <= 0 || Behaviors::IsGrounded(Owner()))
        return;
    // With `maxFlap` 4 this adds 2 to 4 whatever the mass; the sideways jolt after it is an
    // impulse, so a heavier body feels it less.
    body.AddForce(Vec3::UP * Random::Range(maxFlap * 0.5f, maxFlap), ForceMode::VelocityChange);
    body.AddForce(Random::OnUnitSphere(), ForceMode::Impulse);
}
