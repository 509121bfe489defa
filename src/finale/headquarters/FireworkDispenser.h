#pragma once

#include "platform/scene/Component.h"

/// Launches copies of a firework from its spawn point, up along the point's up axis: one every `nextFireworkTime`
/// while it may, and only once the last one is gone.
class FireworkDispenser final : public Component {
public:
    bool canSpawnFirework = true;
    Ref<SceneObject> firework; ///< A template, or a hidden object of the scene.
    Ref<SceneObject> lastFirework;
    Ref<SceneObject> fireworkSpawnPoint;
    float fireworkSpawnForce = 2; ///< Units a second.
    float nextFireworkTimer = 0;
    float nextFireworkTime = 1;        ///< Seconds.
    int stopSpawningOnCameraIndex = 3; ///< Timed launches stop once the camera reaches this shot.

    void CreateFirework();

private:
    void OnUpdate() override;
};
