/*
 * Fires an event list for each trigger callback or Force call, at once or after a delay. Delayed
 * routines share one flag, and the first to finish clears it.
 */
#include "props/triggers/TriggerEvent.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(TriggerEvent, FIELDS(_onTriggerEnter, _onTriggerStay, _onTriggerExit, invokeDelay),
                   OPERATIONS(ForceTriggerEnter, ForceTriggerStay, ForceTriggerExit));

void TriggerEvent::Fire(const EventList& event) {
    if (!event.Empty())
        StartRoutine(DelayInvoke(event, invokeDelay));
}

// Takes its own copy of the list, which must last while the routine waits.
Routine TriggerEvent::DelayInvoke(EventList event, float delay) {
    if (delay > 0) {
        _delayingInvoke = true;
        while (delay > 0 && _delayingInvoke) {
            delay -= Time::Delta();
            co_await NextFrame();
        }
        if (!std::exchange(_delayingInvoke, false))
            co_return;
    }
    event.Invoke();
}
