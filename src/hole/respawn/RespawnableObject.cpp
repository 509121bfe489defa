/*
 * Plays the optional particles where the owner stands and then hands the owner to the scene's
 * ObjectRespawner, or logs an error and leaves it as it is if there is none.
 */
#include "hole/respawn/RespawnableObject.h"

#include "hole/respawn/ObjectRespawner.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(RespawnableObject, FIELDS(particles), OPERATIONS(OnRespawn));

bool RespawnableObject::CheckRespawnable(SceneObject& object) {
    const Ref<RespawnableObject> respawnable = object.Get<RespawnableObject>();
    if (respawnable)
        respawnable->OnRespawn();
    // Says only that the component is there: it is true even when no respawner was found.
    return bool(respawnable);
}

void RespawnableObject::OnRespawn() {
    Log::Info("Respawning {}", Owner().Name());
    const Ref<ObjectRespawner> respawner = World::Find<ObjectRespawner>();
    if (!respawner) {
        Log::Error("Tried to respawn an object without an ObjectRespawner in the scene");
        return;
    }
    if (particles) {
        // The position is read before the handover, after which the owner is hidden and later
        // moved.
        particles->Owner().SetPosition(Owner().Position());
        particles->Play();
    }
    respawner->OnRespawn(Owner());
}
