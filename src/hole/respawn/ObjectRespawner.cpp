/*
 * Takes each object out of play as soon as it is handed over, waits, then puts it back at the
 * spawn point, in a routine that belongs to the respawner and not to the object it hides.
 */
#include "hole/respawn/ObjectRespawner.h"

#include "creatures/ai/AIBehavior.h"
#include "hole/FallState.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ObjectRespawner, FIELDS(respawnTime, spawnPoint, testActor, testPosition, testIfActorIsInPosition),
                   OPERATIONS(OnRespawn));

void ObjectRespawner::OnRespawn(Ref<SceneObject> object) {
    StartRoutine(RespawnRoutine(object));
}

bool ObjectRespawner::IsActorAway() const {
    constexpr float IN_POSITION = 2;
    return testIfActorIsInPosition && testActor && testPosition &&
           Distance(testActor->Position(), testPosition->Position()) > IN_POSITION;
}

Routine ObjectRespawner::RespawnRoutine(Ref<SceneObject> object) {
    // A Rigidbody is required; FallState and AIBehavior are optional.
    const Ref<Rigidbody> body = object->Get<Rigidbody>();
    body->isKinematic = true;
    object->SetActive(false);
    // The respawn time only starts once the actor is within 2 units; if it leaves again during
    // that time, nothing changes.
    while (IsActorAway())
        co_await NextFrame();
    co_await Seconds(respawnTime);

    object->SetActive(true);
    body->isKinematic = false;
    body->SetVelocity(Vec3::ZERO);
    if (const Ref<FallState> fallState = object->Get<FallState>())
        fallState->ReturnToLevel();
    // Set after ReturnToLevel, so that the spawn point decides the final pose.
    object->SetPose(spawnPoint->Position(), spawnPoint->Rotation());
    if (const Ref<AIBehavior> mind = object->Get<AIBehavior>()) {
        mind->currentState = State::Wander;
        mind->SetChaseGoal(nullptr);
    }
}
