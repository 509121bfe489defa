#pragma once

#include "platform/scene/Component.h"

/// A flame that lights any firework that comes into its trigger.
class FlameTrigger final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
