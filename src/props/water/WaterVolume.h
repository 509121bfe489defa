#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// A pool, tagged "water", that shrinks as the hole drinks from it. Its scale is its size, in the hole's own measure.
class WaterVolume final : public Component {
public:
    Ref<SceneObject> itemToSpawn; ///< Hidden in the pool until that is gone; optional.
    float launchForce = 4;        ///< The item's upward impulse.
    float scaleTime = 1.5f;       ///< Seconds.
    bool dontScaleDown = false;
    bool fillHole = true;

    /// What would be left goes too, if that is smaller than the hole.
    void Drain(float amount);
    void SpawnObject();

    /// The level's one splash, "Water Splash Particles", kept in `RM` once found. Empty if the level has none.
    static Ref<ParticleSystem> SharedSplash();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Splash() const;

    float targetScale = 0;
};
