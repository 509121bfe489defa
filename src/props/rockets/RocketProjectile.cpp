/*
 * Flies a launched firework until it hits something, climbs too high or outlives its lifetime,
 * then sets it off. Fly moves it each frame, OnTriggerEnter and OnUpdate decide when to call
 * Explode, and RecycleRoutine hides the spent object and destroys it after the effects. The
 * exploded flag stops flight and further hits, and lets only the first call of Explode through.
 */
#include "props/rockets/RocketProjectile.h"

#include "core/RM.h"
#include "core/services/NuvRumbleManager.h"
#include "finale/headquarters/HQVentTrigger.h"
#include "interface/hud/NuvGameUI.h"
#include "levels/fireworks/FireworksCrowTrigger.h"
#include "levels/fireworks/FireworksOverlook.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(RocketProjectile, FIELDS(goalTransform, explosionParticles, trailParticles, speed, lifetime),
                   OPERATIONS(Explode));

namespace {

constexpr float HOMING_RANGE = 5, HOMING_RATE = 4;
constexpr float KICK_SPEED = 2, KICK_TORQUE = 0.2f;
constexpr float FLASH_SECONDS = 0.2f;
constexpr float INTERESTING_SECONDS = 1, LINGER_SECONDS = 1.8f;
constexpr int FIRST_OVERLOOK_SHOT = 2;

/// Tells the set pieces on it. False if there are none.
bool ReportHit(const SceneObject& object) {
    const Ref<FireworksOverlook> overlook = object.Get<FireworksOverlook>();
    const Ref<FireworksCrowTrigger> crows = object.Get<FireworksCrowTrigger>();
    const Ref<HQVentTrigger> vent = object.Get<HQVentTrigger>();
    // Before this shot the overlook isn't told, but it still counts as a target below, so the
    // rocket goes off against it.
    if (overlook && RM::cameraManager->GetIndex() >= FIRST_OVERLOOK_SHOT) {
        Log::Info("Found overlook!");
        overlook->OnHit();
    }
    if (crows)
        crows->OnHit();
    if (vent)
        vent->OnHit();
    return overlook || crows || vent;
}

} // namespace

void RocketProjectile::OnStart() {
    startPosition = Owner().Position();
    // Rocket may set it off as soon as it is created, in which case the trail stays off.
    if (!exploded)
        trailParticles->Play();
    // An object of this name in the level takes precedence over the goal set on the component.
    if (const Ref<SceneObject> goal = World::Find("RocketGoal"))
        goalTransform = goal;
    Audio::Play("Fireworks Launch");
    Owner().SetTag("interesting");
}

void RocketProjectile::OnUpdate() {
    if (exploded)
        return;
    if (Owner().Position().y > startPosition.y + HEIGHT_MAX) {
        Explode();
        return;
    }
    Fly();
    aliveTimer += Time::Delta();
    if (aliveTimer >= lifetime)
        Explode();
}

void RocketProjectile::Fly() const {
    SceneObject& object = Owner();
    const bool homing = goalTransform && Distance(object.Position(), goalTransform->Position()) < HOMING_RANGE;
    // Its own up, turned once more: a tilted rocket veers off at twice its tilt.
    object.TranslateLocal(object.Up() * (speed * Time::Delta()));
    // Added to the flight: a frame of 1/60 second closes 4/60, about 7%, of the gap to the goal.
    if (homing)
        object.SetPosition(Lerp(object.Position(), goalTransform->Position(), HOMING_RATE * Time::Delta()));
}

void RocketProjectile::OnTriggerEnter(Collider& other) {
    if (exploded || other.Owner().HasTag("hole"))
        return;
    const bool isTarget = ReportHit(other.Owner());
    const Ref<Rigidbody> body = other.AttachedBody();
    if (body) {
        body->AddForce(Vec3::UP * KICK_SPEED, ForceMode::VelocityChange);
        body->AddTorque(Random::OnUnitSphere() * KICK_TORQUE);
    }
    // It flies on through a trigger with neither a body nor a set piece, but anything solid sets
    // it off.
    if (isTarget || body || !other.isTrigger)
        Explode();
}

void RocketProjectile::Explode() {
    if (std::exchange(exploded, true))
        return;
    trailParticles->Stop();
    trailParticles->Owner().SetParent(nullptr);
    explosionParticles->Owner().SetParent(nullptr);
    explosionParticles->Play();
    StartRoutine(RecycleRoutine());

    RM::cameraManager->Shake();
    RM::nuvRumbleManager->Rumble_RocketExplode();
    ColorOverlay::Flash(Color::WHITE, FLASH_SECONDS);
    Audio::Play("Fireworks Explode");
    RM::gameUI->SetRaccoonEmotion(NuvGameUI::Emote::Amused);

    // Told of an explosion wherever it happens, unlike OnHit, which needs a hit on the object
    // itself.
    if (const Ref<FireworksCrowTrigger> crows = World::Find<FireworksCrowTrigger>())
        crows->OnFireworkExplode();
    onExplode.Emit();
}

Routine RocketProjectile::RecycleRoutine() {
    Get<Collider>()->SetEnabled(false);
    Get<Renderer>()->SetEnabled(false);
    // The spent rocket stays "interesting" for 1 second and lasts 2.8 in all.
    co_await Seconds(INTERESTING_SECONDS);
    Owner().SetTag("");
    co_await Seconds(LINGER_SECONDS);
    // Explode detached both effects, so destroying the rocket alone would leave them in the level.
    trailParticles->Owner().Destroy();
    explosionParticles->Owner().Destroy();
    Owner().Destroy();
}
