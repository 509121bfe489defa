#include "levels/barn/ChickenCoopTrigger.h"

#include "core/RM.h"
#include "hole/FallState.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(ChickenCoopTrigger,
                   FIELDS(entrantTag, numberOfEntrantsNeeded, coop, payload, payloadLaunchPosition, particleDirt,
                          eggWalkerSound),
                   OPERATIONS(SetAllKinematic, Win));

namespace {

/// Far below the collection depth, so that what the coop eats counts as swallowed.
constexpr Vector3 EATEN{999, -999, 999};

} // namespace

void ChickenCoopTrigger::OnStart() {
    if (!payload) {
        Log::Warning("The coop {} has no payload to pop out", Owner().Name());
        return;
    }
    SetAllKinematic(true);
    // Parked out of sight it would count as swallowed, so it waits switched off.
    payload->SetActive(false);
}

void ChickenCoopTrigger::SetAllKinematic(bool kinematic) {
    if (!payload)
        return;
    if (const Ref<Rigidbody> body = payload->Get<Rigidbody>())
        body->isKinematic = kinematic;
    for (const Ref<SceneObject> child : payload->Children())
        if (const Ref<Rigidbody> body = child->Get<Rigidbody>())
            body->isKinematic = kinematic;
}

void ChickenCoopTrigger::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    if (!body || !body->Owner().HasTag(entrantTag))
        return;
    SceneObject& entrant = body->Owner();
    if (entrant.Position().y < FallState::COLLECT_Y_POS)
        return; // Eaten already, through another of its colliders.
    // Eaten counts as swallowed, but not as kept: the hole cannot throw it back up to be eaten again.
    if (const Ref<FallState> fallState = entrant.Get<FallState>())
        fallState->detailObject = true;
    entrant.SetPosition(EATEN);
    ++currentEntrants;
    Log::Info("added a chicken");
    if (currentEntrants >= numberOfEntrantsNeeded) {
        Win();
        currentEntrants = -1;
    }
}

void ChickenCoopTrigger::Win() {
    Log::Info("Got enough chickens, winning");
    // What is missing is only not shown: the camera must move on all the same.
    if (const Ref<Animation> animation = coop ? coop->Get<Animation>() : nullptr)
        animation->Play("wake");
    if (particleDirt)
        particleDirt->Play();
    Audio::PlayAt(eggWalkerSound, Vec3::ZERO);
    RM::cameraManager->NextCamera();
    StartRoutine(PopOutRoutine());
}

Routine ChickenCoopTrigger::PopOutRoutine() {
    co_await Seconds(POP_OUT_DELAY);
    if (!payload)
        co_return;
    if (payloadLaunchPosition)
        payload->SetPosition(payloadLaunchPosition->Position());
    else
        Log::Warning("The coop {} has no place to pop its payload out, so it drops it where it was", Owner().Name());
    payload->SetActive(true);
    Audio::Play("Pop");
    SetAllKinematic(false);
}
