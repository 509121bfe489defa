/*
 * Gives a chicken one leap: a call to TryJump, or the C debug key, starts a routine that plays a
 * shock, waits, then swaps the still model for a physics body and throws it. `_jumped` is set
 * before the routine starts and is not cleared again, so later calls do nothing.
 */
#include "levels/ranger/ChickenJumper.h"

#include "core/debug/DebugControls.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ChickenJumper,
                   FIELDS(vanityChicken, physicsChicken, launchDirection, launchSpeed, shockParticles, featherParticles,
                          jumpSound, delay),
                   OPERATIONS(TryJump));

namespace {

constexpr float CRY_DELAY = 0.15f; ///< Seconds.

} // namespace

void ChickenJumper::OnStart() {
    physicsChicken->SetActive(false);
}

void ChickenJumper::OnUpdate() {
    if (DebugControls::Key(KeyCode::C))
        TryJump();
}

void ChickenJumper::TryJump() {
    if (!std::exchange(_jumped, true))
        StartRoutine(JumpRoutine());
}

Routine ChickenJumper::JumpRoutine() {
    Audio::Play("Metal Break");
    PlayAtChicken(*shockParticles);
    co_await Seconds(delay);

    // The body takes the model's pose after the wait and before the swap, so that the chicken
    // stays in place as one replaces the other.
    physicsChicken->SetPose(vanityChicken->Position(), vanityChicken->Rotation());
    vanityChicken->SetActive(false);
    physicsChicken->SetActive(true);
    physicsChicken->Get<Rigidbody>()->AddForce(launchDirection * launchSpeed, ForceMode::VelocityChange);
    Audio::Play("Launch");
    Audio::Play(jumpSound, 1, CRY_DELAY);
    PlayAtChicken(*featherParticles);
}

void ChickenJumper::PlayAtChicken(ParticleSystem& particles) const {
    particles.Owner().SetPosition(vanityChicken->Position());
    particles.Play();
}
