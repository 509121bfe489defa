/*
 * Moves, scales and replays two particle systems on request, and publishes itself as
 * `RM::particleManager` for its callers.
 */
#include "presentation/effects/ParticleManager.h"

#include "core/RM.h"
#include "hole/HoleMovement.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ParticleManager, FIELDS(p_Impact, p_DustPuff));

void ParticleManager::OnCreate() {
    Owner().KeepAcrossScenes();
}

void ParticleManager::OnStart() {
    RM::particleManager = this;
}

// One system serves all calls of its kind, so a new call also moves and rescales a burst that is
// still playing.
void ParticleManager::PlayParticle(ParticleSystem& particles, Vector3 worldPos, float scale) {
    particles.Owner().SetLocalScale(Vector3(scale));
    particles.Owner().SetPosition(worldPos);
    particles.Play();
}

void ParticleManager::Impact(Vector3 position, float scale) {
    PlayParticle(*p_Impact, position, scale);
}

void ParticleManager::DustPuff(Vector3 position, float scale) {
    // Without a hole, the puff keeps the start colour it had.
    if (RM::holeMovement)
        p_DustPuff->startColor = RM::holeMovement->GetCurrentColor();
    PlayParticle(*p_DustPuff, position, scale);
}
