#pragma once

#include "platform/scene/Component.h"

/// Blows its body one way, in gusts.
class WindForceTurbulence final : public Component {
public:
    Vector3 dir{}; ///< The force of a gust of strength 1.

    /// Draws a new strength.
    void UpdateForce();
    /// Draws how long the gust lasts.
    void SetNextTime();

private:
    void OnPhysicsStep() override;

    float mod = 1;
    float timer = 0, nextTime = 0;
};
