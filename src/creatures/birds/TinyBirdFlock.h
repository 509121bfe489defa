#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Spline;
class TinyBird;

/// Scenery: a few birds that fly along a path for ever.
class TinyBirdFlock final : public Component {
public:
    Ref<Spline> flockSpline;
    Ref<SceneObject> birdTemplate; ///< An object of the scene, with a `TinyBird`.
    int numBirds = 5;
    float flockSpeed = 1;            ///< Laps a second.
    float randomBirdSpread = 2;      ///< From the path.
    float randomBirdDistance = 0.1f; ///< Along the path, as a share of it.
    float startT = 0;                ///< Where on the spline the flock begins, 0..1.

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<TinyBird>> _birds;
    float _splineT = 0;
};
