#pragma once

#include "platform/scene/Component.h"

class Light;

/// Makes a light's range waver.
class LightFlicker final : public Component {
public:
    Ref<Light> _light;
    float baseRange = 0;   ///< The light's range about which it flickers, in units.
    float brightScale = 1; ///< How far the range swings each way.
    float xScale = 1;      ///< Radians a second.

private:
    void OnUpdate() override;
};
