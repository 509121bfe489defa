/*
 * Does two separate things: it fades its particles by the hole's distance, and it adds up the time
 * it is being sniffed. Each sniff arrives from outside as a call that raises `smelledThisFrame`;
 * the late update reads and clears that flag, and a frame without a call sets the progress back to
 * 0. Enough unbroken time activates it once and hands its camera to the HUD.
 */
#include "levels/darkhouse/SmellTrigger.h"

#include "core/RM.h"
#include "interface/hud/HUDCameraSwapButton.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SmellTrigger,
                   FIELDS(cam, smellTime, smellTimer, smelled, particles, particleMat, radius, maxAlpha, canExpire,
                          smelledThisFrame),
                   OPERATIONS(OnSmell, OnActivated));

namespace {
constexpr float FULL_SMELL_DISTANCE = 1; ///< Where the fade in would reach 1, before `maxAlpha` caps it.
} // namespace

void SmellTrigger::OnStart() {
    if (particles)
        particleMat = particles->GetMaterial();
    else
        Log::Warning("The smell {} has no particles to show", Owner().Name());
}

void SmellTrigger::OnUpdate() {
    if (particleMat)
        particleMat->SetColor(particleMat->GetColor().WithAlpha(AlphaAt(Distance(Owner().Position(), RM::holePos))));
}

float SmellTrigger::AlphaAt(float distance) const {
    // A radius of 1 or less would divide by nothing: the smell then shows in full inside it.
    if (radius <= FULL_SMELL_DISTANCE)
        return distance < radius ? std::max(maxAlpha, 0.0f) : 0;
    // With a radius of 5 and a cap of 0.5, a distance of 4 gives 0.25, and 3 gives 0.5. Nearer
    // than that it stays at 0.5, and beyond 5 it is 0.
    return Clamp((radius - distance) / (radius - FULL_SMELL_DISTANCE), 0, maxAlpha);
}

// Has to come after the frame's sniffing, or the flag would be cleared before it was counted.
void SmellTrigger::OnLateUpdate() {
    if (!smelledThisFrame)
        smellTimer = 0;
    smelledThisFrame = false;
}

void SmellTrigger::OnSmell() {
    // Once smelled, further sniffs add nothing, so a spot that does not expire still activates
    // only once this way.
    if (!smelled) {
        smellTimer += Time::Delta();
        Log::Info("Smell Progress: {} / {}", smellTimer, smellTime);
        if (smellTimer >= smellTime) {
            smelled = true;
            OnActivated();
        }
    }
    smelledThisFrame = true;
}

void SmellTrigger::OnActivated() {
    if (RM::hudCameraSwap) {
        RM::hudCameraSwap->SetState(true, cam);
        RM::hudCameraSwap->Swap(cam);
    } else {
        Log::Warning("There is no camera button to offer the smell's camera");
    }
    Log::Info("Smell activated");
    if (canExpire)
        Owner().SetActive(false);
}
