#pragma once

#include "platform/scene/Component.h"

/// The screen after a level: success, the experience bar, and the way on to the hub.
class NuvResults final : public Component {
public:
    void PlayIntro();
    /// The share of the experience-earning deliveries that is done, 0..1.
    static float GetXPBarAmount();
};
