#pragma once

#include "platform/scene/Component.h"

/// While enabled, blurs what the perspective camera on its object sees nearer or farther than its focus.
class DepthOfField final : public Component {
public:
    enum class Samples { Low, Medium, High };

    float focalLength = 10;          ///< Distance in focus, when there is no `focalTransform`.
    Ref<SceneObject> focalTransform; ///< The object in focus.
    float focalSize = 0.05f;         ///< The share of that distance which stays sharp.
    float aperture = 10;             ///< How quickly the blur grows outside it.
    float maxBlurSize = 2;           ///< Largest radius, in 360ths of the picture's height.
    Samples blurSampleCount = Samples::Medium;

    float FocusDistance() const;
};
