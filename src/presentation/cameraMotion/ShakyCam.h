#pragma once

#include "platform/scene/Component.h"
#include "presentation/cameraMotion/FigureOfEight.h"

/// Sways its object gently in its parent's x and y.
class ShakyCam final : public Component {
public:
    float dist = 0.08f;   ///< To each side.
    float intensity = 1;  ///< Multiplies `dist`.
    float _speed = 0.35f; ///< Radians a second.
    float speed = 1;      ///< Multiplies `_speed`.
    bool useUnscaledTime = false;

    float GetTime() const { return useUnscaledTime ? Time::UnscaledNow() : Time::Now(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector2 _origPos{};
    FigureOfEight _sway;
    float _randomTime = 0;
};
