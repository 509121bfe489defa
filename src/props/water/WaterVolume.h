#pragma once

#include "platform/scene/Component.h"

/// A pool, tagged "water", that shrinks as the hole drinks from it.
class WaterVolume final : public Component {
public:
    Ref<SceneObject> itemToSpawn; ///< Hidden in the pool until that is gone; optional.
    float launchForce = 4;
    float scaleTime = 1.5f; ///< Seconds.
    bool dontScaleDown = false;
    bool fillHole = true;

    void Drain(float amount);
    void SpawnObject();
};
