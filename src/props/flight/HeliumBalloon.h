#pragma once

#include "platform/scene/Component.h"

class LineRenderer;
class SpringJoint;

/// Floats and drifts at the end of its string: a `SpringJoint` beside it, whose length at the start is its reach.
class HeliumBalloon final : public Component {
public:
    float gravityForce = 10;  ///< Upward acceleration.
    float windForce = 1;      ///< The strongest gust's force.
    float windSpeed = 1;      ///< How fast the gusts change: it scales the clock that the wind's noise is read by.
    float _seed = 0.5f;       ///< Balloons with the same seed sway together.
    float stringWidth = 0.1f; ///< In units.

    /// Cuts the string.
    void Break();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;

    Ref<SpringJoint> _s;
    Ref<LineRenderer> _l;
};
