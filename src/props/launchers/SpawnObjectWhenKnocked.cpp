/*
 * Hides an object at start and, once its own body rises faster than 2 units a second, places it at
 * the launch point with a velocity along that point's forward axis.
 */
#include "props/launchers/SpawnObjectWhenKnocked.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(SpawnObjectWhenKnocked, FIELDS(objToSpawn, launchPoint, launchForce));

namespace {
constexpr float KNOCK_SPEED = 2;
}

void SpawnObjectWhenKnocked::OnStart() {
    objToSpawn->SetActive(false);
}

void SpawnObjectWhenKnocked::OnUpdate() {
    // The object's active flag marks it as spawned, so further knocks do nothing while it is on.
    if (!objToSpawn || objToSpawn->IsActiveSelf() || Get<Rigidbody>()->Velocity().y <= KNOCK_SPEED)
        return;
    objToSpawn->SetActive(true);
    objToSpawn->SetPosition(launchPoint->Position());
    objToSpawn->Get<Rigidbody>()->SetVelocity(launchPoint->Forward() * launchForce);
    Log::Info("Spawned object {}", objToSpawn->Name());
}
