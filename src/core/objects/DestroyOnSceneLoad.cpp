/*
 * Logs the owner's name and then destroys it, whenever the registered operation is called.
 */
#include "core/objects/DestroyOnSceneLoad.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(DestroyOnSceneLoad, OPERATIONS(OnSceneLoaded));

void DestroyOnSceneLoad::OnSceneLoaded() {
    Log::Info("I tried to destroy myself: {}", Owner().Name());
    Owner().Destroy();
}
