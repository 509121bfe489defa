#pragma once

#include "platform/scene/Component.h"

/// Darkens an object while it is wet.
class WetBehavior final : public Component {
public:
    float satLevel = 0; ///< From 0, dry, to 1.
    float satSpeed = 2; ///< Per second.
    bool drying = true;

    /// One frame's or step's worth of water.
    void AddWet();
};
