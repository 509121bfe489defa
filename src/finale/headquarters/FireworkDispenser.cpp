/*
 * Launches fireworks, with a timed path and a direct one. OnUpdate launches only while the flag,
 * the camera's shot and the absence of the last firework allow it; CreateFirework is the launch
 * itself, and a direct call passes over those conditions. Both share lastFirework, so a direct
 * launch also holds back the next timed one.
 */
#include "finale/headquarters/FireworkDispenser.h"

#include "core/RM.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(FireworkDispenser,
                   FIELDS(canSpawnFirework, firework, fireworkSpawnPoint, fireworkSpawnForce, nextFireworkTime,
                          stopSpawningOnCameraIndex),
                   OPERATIONS(CreateFirework));

namespace {
constexpr float GONE_BELOW = -5;
} // namespace

void FireworkDispenser::OnUpdate() {
    if (!canSpawnFirework || RM::cameraManager->GetIndex() >= stopSpawningOnCameraIndex)
        return;
    // A destroyed firework is as gone as a fallen one.
    if (lastFirework && lastFirework->Position().y >= GONE_BELOW)
        return;
    // Counts only once the last firework is gone: with the timer at 0 and a wait of 1 second, one
    // that drops below -5 at second 4 is followed at about second 5.
    nextFireworkTimer += Time::Delta();
    if (nextFireworkTimer >= nextFireworkTime) {
        nextFireworkTimer = 0;
        CreateFirework();
    }
}

void FireworkDispenser::CreateFirework() {
    if (!firework || !fireworkSpawnPoint) {
        Log::Warning("The firework dispenser has no firework or no spawn point");
        return;
    }
    Audio::Play("Pop");
    Log::Info("Creating firework");
    SceneObject& copy = World::Instantiate(firework, fireworkSpawnPoint->Position(), firework->LocalRotation());
    copy.SetActive(true);
    // VelocityChange disregards mass, so fireworkSpawnForce is the launch speed itself.
    if (const Ref<Rigidbody> body = copy.Get<Rigidbody>())
        body->AddForce(fireworkSpawnPoint->Up() * fireworkSpawnForce, ForceMode::VelocityChange);
    lastFirework = copy;
}
