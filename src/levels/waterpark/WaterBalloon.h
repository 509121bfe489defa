#pragma once

#include "platform/scene/Component.h"

/// A balloon that bursts in a splash.
class WaterBalloon final : public Component {
public:
    void Burst();
};
