#pragma once

#include "platform/scene/Component.h"

/// A target for the burning hole's flare: it counts how long the flare keeps on it, and loses what it has counted
/// while the flare is off.
class FlareTrigger final : public Component {
public:
    float triggerTime = 1; ///< Seconds of flare.
    float triggerTimer = 0;
    float lastTriggerTimer = 0;
    bool flared = false;

    /// Sent by the flare in every frame that it reaches this.
    void OnFlareHit();

private:
    void OnLateUpdate() override;
};
