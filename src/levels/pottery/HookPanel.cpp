/*
 * Shakes a tied-down slab and finally throws it loose with its debris. Setup must run first, as it
 * records the rest position that UpdatePanel moves the slab from. The break has two steps, sparks
 * in OnBreakStart and release in OnBreakEnd, so that the caller can put a pause between them.
 */
#include "levels/pottery/HookPanel.h"

#include "core/motion/VrinEasing.h"
#include "hole/FallState.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/effects/SimpleRope.h"

REGISTER_RECORD(HookPanel, FIELDS(rope, dustParticles, sparkParticles, hookPanel, heightOffsetFactor, omegaY,
                                  debrisObjects, attachedCollider, panelDislodgeForce, panelDislodgeTorque));

namespace {
constexpr float DUSTY_STRAIN = 0.9f;
constexpr int DUST_AT_BREAK = 10;
} // namespace

void HookPanel::Setup() {
    startPos = hookPanel->LocalPosition();
    sparkParticles->looping = false;
    // Freed from its parent, the debris is no longer carried along by the parent's movement.
    for (const Ref<SceneObject> debris : debrisObjects)
        debris->SetParent(nullptr);
}

void HookPanel::UpdatePanel(float strain) {
    // The absolute value keeps the slab at or above its rest height, never below it.
    const float rattle = std::abs(std::sin(omegaY * strain * Time::Now())) * VrinEasing::EaseInExpo(0, 1, strain);
    hookPanel->SetLocalPosition(startPos + hookPanel->Up() * (heightOffsetFactor * rattle));

    const bool dusty = strain > DUSTY_STRAIN;
    // Acts only on a change, so dust that is already playing is not started again.
    if (dusty && !dustParticles->IsPlaying())
        dustParticles->Play();
    else if (!dusty && dustParticles->IsPlaying())
        dustParticles->Stop();
}

void HookPanel::OnBreakStart() const {
    dustParticles->Stop();
    sparkParticles->Play();
}

void HookPanel::OnBreakEnd() const {
    rope->Owner().SetActive(false);
    dustParticles->Emit(DUST_AT_BREAK);
    // Read once, before the slab starts to tumble, so that all the debris flies the same way.
    const Vector3 up = hookPanel->Up();
    Dislodge(*hookPanel, up);
    for (const Ref<SceneObject> debris : debrisObjects) {
        Physics::IgnoreCollision(*debris->Get<Collider>(), *attachedCollider);
        Dislodge(*debris, up);
    }
}

void HookPanel::Dislodge(const SceneObject& piece, Vector3 up) const {
    piece.Get<FallState>()->freezeUntilCamera = 0;
    Rigidbody& body = *piece.Get<Rigidbody>();
    // Comes before the pushes, which a kinematic body would ignore.
    body.isKinematic = false;
    // A change of velocity disregards mass, so heavy slab and light debris leave at the same
    // speed.
    body.AddForce(up * panelDislodgeForce, ForceMode::VelocityChange);
    body.AddTorque(Random::OnUnitSphere() * panelDislodgeTorque, ForceMode::VelocityChange);
}
