#pragma once

#include "platform/scene/Component.h"

/// A backdrop that fades in as the sun sinks.
class SunFade final : public Component {
public:
    Ref<SceneObject> sun;

    /// From one range to another, without clamping.
    static float MapValue(float inValLow, float inValHigh, float outValLow, float outValHigh, float inVal);

private:
    void OnStart() override { SetAlpha(0); }
    void OnPhysicsStep() override;

    void SetAlpha(float alpha);
};
