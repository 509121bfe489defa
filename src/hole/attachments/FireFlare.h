#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

/// The spinning column of fire that a burning hole sends up. It sets alight what is above the hole.
class FireFlare final : public Component {
public:
    Ref<SceneObject> flare;
    Curve flareHeightCurve;    ///< The share of its full height, over 0..1.
    float baseY = 0, maxY = 2; ///< World heights of the flare at the curve's 0 and 1.
    LayerMask flareRaycastMask;
    float flareTime = 3; ///< Seconds.

    void OnFlare();

private:
    void OnStart() override;
    void OnUpdate() override;

    void Shape(float progress);
    void IgniteWhatIsAbove() const;

    Vector3 _startScale = Vec3::ONE;
    float _flareTimer = 0;
    bool _flaring = false;
};
