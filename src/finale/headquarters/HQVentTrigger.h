#pragma once

#include "platform/scene/Component.h"

/// An unseen target for fireworks: a flying firework that enters its collider calls `OnHit` and then explodes.
class HQVentTrigger final : public Component {
public:
    EventList onVentHit;

    void OnHit() { onVentHit.Invoke(); }

private:
    void OnStart() override;
};
