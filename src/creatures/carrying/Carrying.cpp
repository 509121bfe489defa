/*
 * Switches a load between simulated and carried, by way of its body, its colliders and any
 * FallState, and places it by hand while it is carried.
 */
#include "creatures/carrying/Carrying.h"

#include "hole/FallState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Carrying {

void SetHeld(SceneObject& load, bool held) {
    Rigidbody& body = *load.Get<Rigidbody>();
    body.isKinematic = held;
    body.WakeUp();
    for (const Ref<Collider> collider : load.GetAllInChildren<Collider>())
        collider->SetEnabled(!held);

    // Left to itself, a swallowable frees its body at the next step.
    const Ref<FallState> fallState = load.Get<FallState>();
    if (fallState && held)
        fallState->Freeze();
    else if (fallState)
        fallState->SetCamUnfreze(0);
}

void PickUp(SceneObject& load) {
    SetHeld(load, true);
    // The old tag is lost here, so a caller that wants to restore it must save it first.
    load.SetTag("");
}

void Carry(SceneObject& load, const SceneObject& holdPos) {
    load.SetPose(holdPos.DrawPosition(), holdPos.Rotation());
}

void LetGo(SceneObject& load) {
    SetHeld(load, false);
}

} // namespace Carrying
