#pragma once

#include "platform/scene/Component.h"

/// The level's one place where respawnable objects come back.
class ObjectRespawner final : public Component {
public:
    float respawnTime = 0; ///< Seconds that an object stays away.
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> testActor, testPosition; ///< If both are given, nothing comes back until one is near the other.
    bool testIfActorIsInPosition = true;

    void OnRespawn(Ref<SceneObject> object);

private:
    bool IsActorAway() const;
    Routine RespawnRoutine(Ref<SceneObject> object);
};
