#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

/// The logo, which grows from nothing a while after the title scene starts.
class TitleShake final : public Component {
public:
    CueName stretchSound;
    float timeBeforeScaleUp = 4; ///< Seconds.

    void ScaleUp();
    void Shake();

private:
    void OnCreate() override;
    void OnStart() override;

    Vector3 originalScale{};
};
