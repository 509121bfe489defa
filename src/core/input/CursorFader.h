#pragma once

#include "core/motion/SpringFloat.h"
#include "platform/scene/Component.h"

class Renderer;

/// Fades the graphics below it while the cursor lies idle, except in a pause.
class CursorFader final : public Component {
public:
    static constexpr float ALPHA_MIN = 0.15f;
    static constexpr float IDLE_TIME_BEFORE_FADE = 3.3f; ///< Seconds.

    /// 0 is as faint as it gets.
    void SetAlpha(float alpha);

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<Renderer>> _renderers;
    SpringFloat _alphaSpring{12, 1};
    Vector3 _lastPosition{};
    float _idleTimer = 0;
};
