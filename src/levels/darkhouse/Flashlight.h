#pragma once

#include "platform/scene/Component.h"

/// The light that shines out of the hole once it has swallowed a flashlight or a battery.
class Flashlight final : public Component {
public:
    bool turnedOn = false;
    float timePerBattery = 6; ///< Seconds.
    float timeLeft = 0;

    void OnCollectBattery();

private:
    void OnStart() override;
};
