#pragma once

#include "platform/scene/Component.h"

struct RumbleInfo {
    float intensity = 0; ///< 0..1.
    float duration = 0;  ///< Seconds.
};

/// Lets a scene's events be felt. The device gives the same pulse whatever the strength.
class NuvRumbleHelper final : public Component {
public:
    float intensity = 0.3f; ///< 0..1.
    float duration = 0.2f;  ///< Seconds.
    std::vector<RumbleInfo> rumbles;

    void Rumble();
    /// One of `rumbles`; nothing for an index outside them.
    void RumbleIndex(int index);
};
