#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class Animation;

/// A gate that opens, once, when the hole rests under its latch.
class GateLatchTrigger final : public Component {
public:
    Ref<Animation> latchAnimation;  ///< Has the clip "OpenLatch".
    Ref<Animation> doorAnimation;   ///< Has the clips "GateOpen" and "GateClose".
    float timeUnderLatch = 0.25f;   ///< Seconds, without a break.
    float minHoleDistance = 0.3f;   ///< Units; the hole's centre must come nearer than this to the latch.
    Ref<SceneObject> latchPosition; ///< Height counts, so it belongs as deep as the hole's centre.
    bool wasOpened = false;
    bool goToNextCameraOnCollected = false;
    CueName sfxName{"Key Pickup"};

    void CloseDoor();

private:
    void OnUpdate() override;
    Routine OpenLatch();

    float latchTimer = 0;
};
