#pragma once

#include "platform/scene/Component.h"

/// Bobs its object smoothly, for ever.
class SineUpDown final : public Component {
public:
    float dist = 0;              ///< Upwards, in the parent's space.
    float time = 0;              ///< Seconds each way.
    bool randomizeDelay = false; ///< Keeps neighbours out of step.

    void BeginTween();

private:
    void OnStart() override;
};
