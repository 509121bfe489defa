#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// Marks what comes back after being swallowed, eaten or slapped away. The scene needs an `ObjectRespawner`.
class RespawnableObject final : public Component {
public:
    Ref<ParticleSystem> particles; ///< Played where it vanishes; optional.

    /// Respawns the object if it is respawnable, and returns whether it is.
    static bool CheckRespawnable(SceneObject& object);
    void OnRespawn();
};
