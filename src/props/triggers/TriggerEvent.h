#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

/// Fires events for any collider in its trigger. Of several delayed events, the first to fire cancels the others.
class TriggerEvent final : public Component {
public:
    EventList _onTriggerEnter;
    EventList _onTriggerStay; ///< In every physics step.
    EventList _onTriggerExit;
    float invokeDelay = 0; ///< Seconds.

    void ForceTriggerEnter() { Fire(_onTriggerEnter); }
    void ForceTriggerStay() { Fire(_onTriggerStay); }
    void ForceTriggerExit() { Fire(_onTriggerExit); }

private:
    void OnTriggerEnter(Collider&) override { ForceTriggerEnter(); }
    void OnTriggerStay(Collider&) override { ForceTriggerStay(); }
    void OnTriggerExit(Collider&, ExitCause) override { ForceTriggerExit(); }

    void Fire(const EventList& event);
    Routine DelayInvoke(EventList event, float delay);

    bool _delayingInvoke = false;
};
