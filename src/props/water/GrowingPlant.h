#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// A plant that rises while it is watered, then ripens and drops its fruit.
class GrowingPlant final : public Component {
public:
    std::vector<Ref<SceneObject>> fruits;
    float fruitGrowFactor = 1.1f;
    Ref<SceneObject> plant;
    float plantStartY = 0;
    float plantGrowSpeed = 0; ///< Height gained with each `AddWet`.

    void AddWet();
};
