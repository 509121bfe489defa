#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

class Animator;
class Rotate;

/// A potter's wheel that reacts, once, when the hole shifts it from its place.
class PotterWheel final : public Component {
public:
    Ref<Animator> anim;             ///< Optional. It gets the trigger "OnHoleUnder".
    float triggerDist = 0.2f;       ///< Units that it must be pushed from where it started.
    Ref<Rotate> potteryWheelRotate; ///< Optional. It winds down.
    EventList onHoleUnder;

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine StopPotteryWheel();

    Vector3 startPos{};
    bool _hasBeenTriggered = false;
};
