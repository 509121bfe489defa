#pragma once

#include "platform/scene/Component.h"

/// A trigger in which bodies float or, as a booster, are lifted.
class WaterSurface final : public Component {
public:
    bool booster = false;
    float waterLevel = 0;  ///< In the world. A body whose pivot is here weighs nothing.
    float floatHeight = 0; ///< Buoyancy ends this far above the level.
    float bounceDamp = 0;  ///< Weights of buoyancy lost for each unit a second of rising.

private:
    void OnTriggerStay(Collider& other) override;
};
