#pragma once

#include "platform/scene/Component.h"

/// A target for fireworks.
class HQVentTrigger final : public Component {
public:
    EventList onVentHit;

    void OnHit() { onVentHit.Invoke(); }
};
