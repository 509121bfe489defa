/*
 * Runs one sniff per key press. The first frame starts the effects and shrinks the hole, each
 * further frame spends `smellTimer` and casts a ray upwards, and letting go restores the size and
 * refills the timer. `isSmelling` remembers that the hole was shrunk, so it stays true even after
 * the time has run out.
 */
#include "levels/darkhouse/SmellManager.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "hole/HoleScale.h"
#include "levels/darkhouse/SmellTrigger.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SmellManager,
                   FIELDS(particles, windZone, origin, raycastMask, smellDuration, smellTimer, isSmelling),
                   OPERATIONS(Smell));

namespace {
constexpr float PARTICLES_ABOVE = 3;
constexpr float SNIFF_REACH = 50;
constexpr float SHRINK_MODIFIER = 1; ///< To half a unit across.
} // namespace

void SmellManager::OnStart() {
    if (particles)
        particles->Stop();
    if (windZone)
        windZone->SetActive(false);
}

void SmellManager::OnUpdate() {
    // Taken before the sniff, whose ray starts here.
    origin = RM::holePos;
    if (DebugControls::KeyHeld(KeyCode::B)) {
        Smell();
    } else {
        if (isSmelling) {
            StopEffects();
            if (RM::holeScale)
                RM::holeScale->ChangeScale(HoleScale::ScaleAction::unshrink, SHRINK_MODIFIER);
            isSmelling = false;
        }
        // Refilled only while the key is up, so a spent sniff cannot start again until the key has
        // been let go for a frame.
        smellTimer = smellDuration;
    }
    if (particles)
        particles->Owner().SetPosition(origin + Vec3::UP * PARTICLES_ABOVE);
}

void SmellManager::Smell() {
    if (smellTimer <= 0) {
        // Spent while the key is still held: the hole stays small until it is let go.
        StopEffects();
        return;
    }
    if (!isSmelling) {
        if (particles)
            particles->Play();
        Audio::Play("Smell");
        if (windZone)
            windZone->SetActive(true);
        if (RM::holeScale)
            RM::holeScale->ChangeScale(HoleScale::ScaleAction::shrink, SHRINK_MODIFIER);
    }
    smellTimer -= Time::Delta();
    SniffUpwards();
    isSmelling = true;
}

void SmellManager::SniffUpwards() const {
    // One hit is looked at. If its object carries no `SmellTrigger`, this frame's sniff finds
    // nothing.
    const std::optional<RayHit> hit = Physics::Raycast({origin, Vec3::UP}, SNIFF_REACH, raycastMask);
    if (!hit)
        return;
    if (const Ref<SmellTrigger> spot = hit->collider->Owner().Get<SmellTrigger>()) {
        Audio::Play("Pop");
        spot->OnSmell();
    }
}

// Leaves the hole's size and `isSmelling` alone, because this also runs when the time is spent
// with the key still held.
void SmellManager::StopEffects() {
    if (windZone)
        windZone->SetActive(false);
    if (particles)
        particles->Stop();
    Audio::Stop("Smell");
}
