#pragma once

#include "platform/scene/Component.h"

#include <vector>

/// A plant that rises while it is watered, then ripens and drops its fruit.
class GrowingPlant final : public Component {
public:
    std::vector<Ref<SceneObject>> fruits; ///< Kinematic bodies, authored at their ripe size.
    float fruitGrowFactor = 1.1f;         ///< Scale gained with each `AddWet`.
    Ref<SceneObject> plant;               ///< Authored at its grown height.
    float plantStartY = 0;                ///< The plant's world height before it grows.
    float plantGrowSpeed = 0;             ///< Height gained with each `AddWet`.

    void AddWet();

private:
    void OnStart() override;
    void Ripen(SceneObject& fruit) const;

    float maxFruitScale = 1;
    float plantOrigY = 0;
};
