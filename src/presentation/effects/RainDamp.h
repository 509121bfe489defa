#pragma once

#include "platform/scene/Component.h"

/// The damp spot of a raindrop: it spreads, pales a little, and goes.
class RainDamp final : public Component {
public:
    float lifetime = 3; ///< Seconds.
    float scale = 4;    ///< Multiplies its size at the start.

private:
    void OnStart() override;
    void OnUpdate() override;

    float _currentLife = 0;
};
