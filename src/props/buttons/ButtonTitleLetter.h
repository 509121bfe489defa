#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

/// A letter that floats on a kinematic body until it is knocked away from the camera.
class ButtonTitleLetter final : public Component {
public:
    float hitForce = 1; ///< It leaves at between once and twice this speed.
    std::vector<CueName> sounds{"Pop", "Pop", "Crow", "Chicken", "Tick", "Squeek", "Dog Bark", "Trash Toss"};
    float noiseAmt = 0.2f;   ///< How far it drifts along each axis.
    float noiseSpeed = 0.5f; ///< Times the clock that drives the drift's noise.

    void OnHit();

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector3 _startPosition{};
    float _seed = 0;
    bool _wasHit = false;
};
