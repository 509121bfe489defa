/*
 * Waits out the delay, then destroys the whole object, not just this component.
 */
#include "props/breakables/CleanupAfterSpawn.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(CleanupAfterSpawn, OPERATIONS(SelfDestruct));

Routine CleanupAfterSpawn::StartSelfDestructSequence(float delay) {
    co_await Seconds(delay);
    Owner().Destroy();
}
