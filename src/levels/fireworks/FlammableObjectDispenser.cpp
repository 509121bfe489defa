/*
 * Copies a hidden template at spawnPosition and throws it forward with a random turn and spin.
 * OnTriggerEnter and outside senders both end in SpawnObject, which refuses while lastObject still
 * refers to a copy or _spent is set; OnUpdate clears lastObject to allow the next throw.
 */
#include "levels/fireworks/FlammableObjectDispenser.h"

#include "core/Layer.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(FlammableObjectDispenser,
                   FIELDS(onlyLaunchOne, canBeTriggeredByHole, obj, spawnPosition, launchForce, launchTorque, anim,
                          animName),
                   OPERATIONS(SpawnObject));

namespace {
constexpr float FORGET_Y = -1;
} // namespace

void FlammableObjectDispenser::OnStart() {
    obj->SetActive(false);
}

void FlammableObjectDispenser::OnUpdate() {
    // With onlyLaunchOne the reference is kept, since no second throw is due. Otherwise a copy at
    // -1 or lower counts as gone, even if it still exists.
    if (!onlyLaunchOne && lastObject && lastObject->Position().y <= FORGET_Y)
        lastObject = nullptr;
}

void FlammableObjectDispenser::OnTriggerEnter(Collider& other) {
    if (other.Owner().Layer() == Layer::HoleTrigger && canBeTriggeredByHole) {
        Log::Info("hit hole");
        SpawnObject();
    }
}

void FlammableObjectDispenser::SpawnObject() {
    // Swallowed copies are destroyed, so a remembered one alone could not keep a single launch single.
    if (lastObject || _spent)
        return;
    _spent = onlyLaunchOne;
    Audio::Play("Tick");
    SceneObject& copy = World::Instantiate(obj, spawnPosition->Position(), Random::Rotation());
    // The template was switched off in OnStart, so its copy has to be switched on.
    copy.SetActive(true);
    Rigidbody& body = *copy.Get<Rigidbody>();
    body.AddForce(spawnPosition->Forward() * launchForce, ForceMode::VelocityChange);
    body.AddTorque(Random::OnUnitSphere() * launchTorque);
    lastObject = copy;
    if (anim)
        anim->Play(animName);
}
