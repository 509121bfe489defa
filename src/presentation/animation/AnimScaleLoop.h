#pragma once

#include "platform/scene/Component.h"

/// Makes its object breathe.
class AnimScaleLoop final : public Component {
public:
    float xAmt = 0, yAmt = 0, zAmt = 0; ///< Added to the scale at the top of a breath.
    float time = 0;                     ///< A speed: scale a second.

    void StartAnim();

private:
    void OnStart() override { StartAnim(); }
};
