#pragma once

#include "platform/scene/Component.h"

/// Lets a hidden object fly out when its own body is knocked upwards.
class SpawnObjectWhenKnocked final : public Component {
public:
    Ref<SceneObject> objToSpawn;
    Ref<SceneObject> launchPoint; ///< It leaves along this one's +z.
    float launchForce = 3;        ///< A speed.

private:
    void OnStart() override;
    void OnUpdate() override;
};
