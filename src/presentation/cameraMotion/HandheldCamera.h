#pragma once

#include "platform/scene/Component.h"

/// A camera held in the hand: it trails what it looks at, and wobbles.
class HandheldCamera final : public Component {
public:
    float shakeAmount = 0; ///< Size of the wobble.
    float shakeSpeed = 0;  ///< How fast the wobble changes.
    float shakeLerp = 0;   ///< Rate at which the camera follows the wobble, per second.
    Ref<SceneObject> trackingObject;
    bool trackHole = false;  ///< Looks at the hole when there is no tracking object.
    float trackingSpeed = 6; ///< Per second.
    bool useUnscaledDeltaTime = false;

    float GetTime() const;
    float GetDeltaTime() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Track();
    void Wobble();

    Vector3 _targetPosition{}; ///< The local position that it wobbles about.
    Vector3 _currentTrackingPoint{};
    float _shakeSeed = 0;
};
