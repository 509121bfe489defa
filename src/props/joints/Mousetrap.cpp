/*
 * Freezes the bait on the trap at start; a contact then flings the bait, makes the trap jump and
 * tumble, and starts the arm's turn. _snapTimer links these: it is negative before the first snap
 * and runs from 0 to snapTime during one, when further contacts are ignored.
 */
#include "props/joints/Mousetrap.h"

#include "core/Layer.h"
#include "core/util/Extensions.h"
#include "hole/FallState.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Mousetrap, FIELDS(lure, lurePos, springForce, torque, arm, snapTime), OPERATIONS(Spring));

namespace {

/// Up to 360 about each axis.
Vector3 RandomTumble() {
    return EulerAngles(Random::Rotation());
}

} // namespace

void Mousetrap::OnStart() {
    if (!lure)
        return;
    lure->Get<FallState>()->Freeze();
    lure->SetPosition(lurePos->Position());
}

void Mousetrap::OnUpdate() {
    // The timer stops once it reaches snapTime, which leaves the arm turned over and lets a later
    // contact spring the trap again.
    if (IsSnapping())
        _snapTimer += Time::Delta();
    Extensions::SetRotationZ(arm, Lerp(0, -180, _snapTimer / snapTime), true);
}

void Mousetrap::OnContactEnter(const Contact& contact) {
    constexpr float SUNK_Y_POS = -0.1f;
    const SceneObject& other = contact.other.Owner();
    if (lure.Get() != &other && other.Layer() != Layer::Ground && Owner().Position().y > SUNK_Y_POS && !IsSnapping())
        Spring();
}

void Mousetrap::Spring() {
    _snapTimer = 0;
    Audio::Play("Wooden Toy");
    Audio::Play("Tick");
    if (lure)
        FlingLure();
    Rigidbody& body = *Get<Rigidbody>();
    body.AddTorque((Vec3::UP + Owner().Forward() + RandomTumble()) * torque);
    body.AddForce(Vec3::UP * springForce, ForceMode::VelocityChange);
}

void Mousetrap::FlingLure() {
    // Empties lure as it takes the bait, so a second spring flings nothing.
    SceneObject& bait = *std::exchange(lure, nullptr);
    bait.Get<FallState>()->ComeLoose();

    Rigidbody& body = *bait.Get<Rigidbody>();
    // A kinematic body ignores forces, so this has to come before the push.
    body.isKinematic = false;
    // With a springForce of 3, the push adds 6 to 8.4 units a second.
    body.AddForce(Vec3::UP * (springForce * 2 * Random::Range(1, 1.4f)), ForceMode::VelocityChange);
    body.AddTorque(RandomTumble());
}
