#pragma once

#include "platform/scene/Component.h"

/// Pushes its object steadily along its parent's z, once.
class CameraZoomOverTime final : public Component {
public:
    float distance = 5; ///< Units forwards along its own axis.
    float time = 5;     ///< Seconds.
    float delay = 1.5f; ///< Seconds.

private:
    void OnStart() override;
};
