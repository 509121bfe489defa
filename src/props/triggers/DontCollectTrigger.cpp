/*
 * Sets a flag on the FallState of whatever enters, and clears it on a real exit. Colliders without
 * a FallState are passed over.
 */
#include "props/triggers/DontCollectTrigger.h"

#include "hole/FallState.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(DontCollectTrigger);

void DontCollectTrigger::OnTriggerEnter(Collider& other) {
    if (const Ref<FallState> fallState = other.Get<FallState>())
        fallState->ignoreCollection = true;
}

void DontCollectTrigger::OnTriggerExit(Collider& other, ExitCause cause) {
    // Falling things switch their colliders off, and have not left for that.
    if (cause == ExitCause::SwitchedOff)
        return;
    // The flag is not a count: leaving one of two overlapping triggers clears it.
    if (const Ref<FallState> fallState = other.Get<FallState>())
        fallState->ignoreCollection = false;
}
