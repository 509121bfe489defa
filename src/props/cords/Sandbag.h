#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

class Drawstring;

/// Turns a cord's pulls and releases into events. Exactly one of the four fires in each frame.
class Sandbag final : public Component {
public:
    Ref<Drawstring> drawstring;
    EventList onIdleDown; ///< Just released.
    EventList onIdleHold;
    EventList onPulledDown; ///< Just pulled.
    EventList onPulledHold;
    bool overrideMaxYOnPulled = false;
    float overrideMaxYPulled = 0; ///< The cord's length while it is held pulled.

private:
    void OnStart() override;
    void OnUpdate() override;

    float _originalMaxYPulled = 0;
    bool _isPulled = false;
};
