/*
 * Freezes a prop at the start and polls the hole's scale until it reaches the threshold, then
 * frees the body and the fall state together. Wake can also be called from outside, and ends the
 * polling either way.
 */
#include "hole/falling/WakeOnHoleScale.h"

#include "core/RM.h"
#include "hole/FallState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(WakeOnHoleScale, FIELDS(maxScale), OPERATIONS(Wake));

void WakeOnHoleScale::OnStart() {
    Get<Rigidbody>()->isKinematic = true;
    // A swallowable frees a body that is merely kinematic.
    if (const Ref<FallState> fallState = Get<FallState>())
        fallState->Freeze();
}

void WakeOnHoleScale::OnUpdate() {
    if (_isAwake || RM::hole->LocalScale().x < maxScale)
        return;
    Log::Info("Waking up on hole scale: {}", Owner().Name());
    Wake();
}

void WakeOnHoleScale::Wake() {
    const Ref<Collider> own = Get<Collider>();
    // Child colliders are switched off and the root's on; a prop with no collider of its own root
    // ends up with none enabled.
    for (const Ref<Collider> collider : Owner().GetAllInChildren<Collider>())
        collider->SetEnabled(collider == own);
    Get<Rigidbody>()->isKinematic = false;
    if (const Ref<FallState> fallState = Get<FallState>())
        fallState->SetCamUnfreze(0);
    _isAwake = true;
}
