/*
 * `isHiding` is the state that the rest follows: `OnUpdate` applies it each frame to the limbs,
 * the hovering and the AI. `StartHiding` and `StopHiding` flip it and add the hop, the sound and
 * the timer's care. Entering the hole's trigger starts the hiding, staying in it holds the timer
 * at 0, and `hideTime` then runs out after the last touch.
 */
#include "creatures/animals/TurtleBehavior.h"

#include "core/Layer.h"
#include "creatures/ai/AIBehavior.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "props/flight/HoverStabilizer.h"

REGISTER_COMPONENT(TurtleBehavior, FIELDS(isHiding, stunParticles, hideTime),
                   OPERATIONS(OnStun, StartHiding, StopHiding, Jump));

void TurtleBehavior::OnStart() {
    // If several parts are named "limbs", the last one visited is kept. `OnUpdate` needs one to
    // exist.
    Owner().ForEachInTree([this](SceneObject& part) {
        if (part.Name() == "limbs")
            _limbs = part;
    });
}

void TurtleBehavior::OnUpdate() {
    _limbs->SetActive(!isHiding);
    // Carries a change made straight to the public field over to the other components. Such a
    // change does not restart `_hideTimer`; `StartHiding` does.
    SetHiding(isHiding);
    if (!isHiding)
        return;
    if (_hideTimer < hideTime)
        _hideTimer += Time::Delta();
    else
        StopHiding();
}

void TurtleBehavior::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() != Layer::HoleTrigger)
        return;
    Log::Often("hit hole!");
    if (!isHiding)
        StartHiding();
}

void TurtleBehavior::OnTriggerStay(Collider& other) {
    if (other.Owner().Layer() == Layer::HoleTrigger)
        _hideTimer = 0;
}

void TurtleBehavior::OnStun() {
    if (stunParticles)
        stunParticles->Play();
    // The first stun creates the sound and later ones replay the kept handle, which `StopHiding`
    // and `OnDisable` use to silence it.
    if (_stunLoop)
        _stunLoop.Play();
    else
        _stunLoop = Audio::Play("Chimes");
    StartHiding();
}

void TurtleBehavior::StartHiding() {
    SetHiding(true);
    Jump();
    _hideTimer = 0;
    Audio::Play("Pop");
}

void TurtleBehavior::StopHiding() {
    SetHiding(false);
    Jump();
    _stunLoop.Stop();
    Audio::Play("Pop", 0.4f);
}

void TurtleBehavior::SetHiding(bool hiding) {
    isHiding = hiding;
    Get<HoverStabilizer>()->SetEnabled(!hiding);
    if (const Ref<AIBehavior> ai = Get<AIBehavior>())
        ai->SetEnabled(!hiding);
}

void TurtleBehavior::Jump() {
    constexpr Vector3 HOP{0, 2, 0};
    Get<Rigidbody>()->AddForce(HOP, ForceMode::Impulse);
    Get<Rigidbody>()->AddTorque(Random::OnUnitSphere());
}
