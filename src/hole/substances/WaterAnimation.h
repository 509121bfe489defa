#pragma once

#include "core/motion/SpringFloat.h"
#include "core/motion/SpringVector3.h"
#include "platform/scene/Component.h"

/// The water's surface: it springs up into the hole, bobs, drains slowly, and can glow with electricity.
class WaterAnimation final : public Component {
public:
    static constexpr float MAGIC_Y_VALUE = -4.1f; ///< Its height in the hole when full. The mesh reaches up from there.

    float distance = -10;           ///< From full to drained.
    float waveOffsetFactor = 0.05f; ///< The height of the bob.
    float omegaY = 4;               ///< Its pace, in radians per second.
    SpringVector3 waterPosSpring;

    void In();
    void Out();
    /// Drained and hidden at once.
    void StartOut();

    void SetElectricity(bool on) { _electricitySpring.TargetValue = on ? 1 : 0; }
    bool GetElectricity() const { return _electricitySpring.CurrentValue > 0.9f; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    float DrainedY() const { return MAGIC_Y_VALUE + distance; }

    SpringFloat _electricitySpring{27, 0.8f};
    float _damper = 1; ///< The spring's authored damping.
    float _targetY = 0;
    float _bobTime = 0;
};
