#pragma once

#include "platform/scene/Component.h"

/// Spins its object, and can make it bob.
class Rotate final : public Component {
public:
    float speed = 0; ///< Degrees a second, about each chosen axis.
    bool axisX = false, axisY = true, axisZ = false;
    bool negative = false;
    bool local = false;
    bool useUnscaledTime = false;
    bool startRandomRot = true;
    bool flyShake = true;     ///< Bobs up and down.
    float shakeTime = 1;      ///< Seconds each way.
    float shakeHeight = 0.5f; ///< Units up and back.

    void FlyShake();

private:
    void OnStart() override;
    void OnUpdate() override;
};
