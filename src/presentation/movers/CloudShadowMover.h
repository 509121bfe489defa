#pragma once

#include "platform/scene/Component.h"
#include "presentation/cameraMotion/FigureOfEight.h"

/// Sways the shadow of a cloud over the ground. It sways in z about the height at which it was placed, not the depth,
/// so place it at its parent's origin.
class CloudShadowMover final : public Component {
public:
    float dist = 0.08f;  ///< How far it sways, in the units of its position.
    float speed = 0.35f; ///< Radians a second.
    float intensity = 1; ///< Multiplies both.

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector2 _origPos{};
    FigureOfEight _sway;
};
