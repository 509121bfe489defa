#pragma once

#include "platform/scene/Component.h"

class FallState;
class Renderer;

/// A blob of shadow on the ground straight below the object. It fades once the object sinks or flies far up.
class FakeShadow final : public Component {
public:
    float shadowScale = 1;               ///< Times `shadowBaseSize`.
    float shadowBaseSize = 1;            ///< Units across on the ground, before it grows with height.
    float shadowSizeModifier = 0.01f;    ///< Growth for each unit of height.
    bool shadowDisabled = false;         ///< Fades it out.
    float shadowAlphaLerpTime = 4;       ///< Rate of the fade.
    float shadowUpdateThreshold = 0.05f; ///< Seconds between updates.

    void SetShadow(bool enable) { shadowDisabled = !enable; }
    void SetScale(float newScale) { shadowScale = newScale; }
    /// Destroys the blob and this component.
    void RemoveShadow();

    void DebugSetShadowsOn();
    void DebugSetShadowsOff();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsSwitchedOffByQuality() const;
    bool IsAtShadowHeight() const;
    void Follow();
    void FadeTowards(float alpha);

    Ref<SceneObject> _shadowPlane; ///< Not a child, so that it neither turns nor scales with the object.
    Ref<Renderer> _renderer;
    Ref<FallState> _fallState;
    float _currentAlpha = 0;
    float _shadowUpdateTime = 0; ///< Seconds until the next update.
};
