#pragma once

#include "platform/scene/Component.h"

#include <vector>

class Spline;

/// One distant bird of a `TinyBirdFlock`, with flip-book wings.
class TinyBird final : public Component {
public:
    std::vector<Ref<SceneObject>> wingFrames; ///< The second is also its glide.
    float animationFrameTime = 0.2f;          ///< Seconds that each frame of the flapping shows.
    int currentFrame = 0;                     ///< Which of `wingFrames` it shows, from 0.

    Vector3 positionOffset{}; ///< From the path, along its own axes.
    float tOffset = 0;        ///< How far ahead of the flock it is, as a share of the path.

    void SetPosition(Spline& spline, float t);
    void SetAnimationFrame(int frame);

private:
    void OnStart() override { SetAnimationFrame(currentFrame); }
    void OnUpdate() override;

    float _frameTimer = 0;
    bool _glide = false;
};
