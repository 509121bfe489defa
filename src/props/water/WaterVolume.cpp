/*
 * Keeps a target size that `Drain` lowers, while each update eases the pool's width and length
 * towards it. Once the x scale is no longer above zero, the pool destroys itself, releases its
 * item if it has one and plays the shared splash. The splash is looked up at the start, because
 * the final step only reads the stored reference.
 */
#include "props/water/WaterVolume.h"

#include "core/RM.h"
#include "hole/HoleScale.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(WaterVolume, FIELDS(itemToSpawn, launchForce, scaleTime, dontScaleDown, fillHole),
                   OPERATIONS(Drain, SpawnObject));

namespace {
constexpr float EMPTY_SCALE = -0.1f; ///< Below zero, which a damped approach would never reach.
constexpr float SPAWN_HEIGHT = 0.5f;
} // namespace

void WaterVolume::OnStart() {
    targetScale = Owner().LocalScale().x;
    if (itemToSpawn)
        itemToSpawn->SetActive(false);
    SharedSplash();
}

// Searches the world again on each call until a splash has been found, and not after that.
Ref<ParticleSystem> WaterVolume::SharedSplash() {
    if (!RM::waterSplashParticles)
        if (const Ref<SceneObject> splash = World::Find("Water Splash Particles"))
            RM::waterSplashParticles = splash->Get<ParticleSystem>();
    return RM::waterSplashParticles;
}

void WaterVolume::Drain(float amount) {
    if (dontScaleDown)
        return;
    Audio::Play("Water Drain");
    targetScale -= amount;
    // With a pool of 3, a hole of 2 and 0.5 a time, the target goes to 2.5, then 2, which is not
    // yet smaller than the hole. The third call reaches 1.5 and so empties the pool. Draining it
    // further sets the same empty target again.
    if (targetScale < RM::holeScale->GetScale())
        targetScale = EMPTY_SCALE;
}

void WaterVolume::OnUpdate() {
    if (Owner().LocalScale().x > 0) {
        // Height is left alone, so x alone can tell when the pool is gone.
        Tween::ApproachScale(Owner(), Vector3(targetScale), scaleTime, TweenAxes::XZ);
        return;
    }
    Owner().Destroy();
    if (itemToSpawn)
        SpawnObject();
    Splash();
}

void WaterVolume::Splash() const {
    if (!RM::waterSplashParticles) {
        Log::Warning("Remmeber to add water splash particle");
        return;
    }
    RM::waterSplashParticles->Owner().SetPosition(WithY(Owner().Position(), 0));
    RM::waterSplashParticles->Play();
}

// Needs `itemToSpawn` to be set and to carry a `Rigidbody`, as neither is checked here.
void WaterVolume::SpawnObject() {
    Audio::Play("Pop");
    itemToSpawn->SetActive(true);
    Log::Info("Spawn object");
    itemToSpawn->SetPosition(WithY(Owner().Position(), SPAWN_HEIGHT));

    Rigidbody& body = *itemToSpawn->Get<Rigidbody>();
    // The angles of a random rotation serve only as a random torque, to set the item tumbling.
    body.AddTorque(EulerAngles(Random::Rotation()));
    body.AddForce(Vec3::UP * launchForce, ForceMode::Impulse);
}
