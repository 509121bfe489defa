#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

/// Fades the picture in from a colour.
class CameraFadeOnStart final : public Component {
public:
    float fadeTime = 5; ///< Seconds.
    Color fadeColor = Color::BLACK;
    bool fadeInWhenSceneStarts = true;

    void Fade();

private:
    void OnCreate() override;
};
