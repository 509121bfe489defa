#pragma once

#include "platform/scene/Component.h"

/// Keeps the camera on its object from showing a picture narrower than `wantedAspect`, with black bars above and below.
class Letterbox final : public Component {
public:
    static constexpr float WANTED_ASPECT = 16.0f / 9;

    float wantedAspect = WANTED_ASPECT; ///< Width over height.

    /// The height of the picture between the bars, in pixels.
    int VisibleHeight() const;
    bool HasBars() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
};
