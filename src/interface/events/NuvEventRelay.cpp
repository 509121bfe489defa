#include "interface/events/NuvEventRelay.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(NuvEventRelay, FIELDS(onInvoke, delay, invokeOnce, _lock), OPERATIONS(Invoke, SetLock));

void NuvEventRelay::Invoke() {
    if (_lock || (invokeOnce && _invoked))
        return;
    // Spent first, so that a list which leads back here cannot fire a once-only relay without end.
    _invoked = true;
    StartRoutine(InvokeRoutine());
}

Routine NuvEventRelay::InvokeRoutine() {
    if (delay > 0)
        co_await Seconds(delay);
    onInvoke.Invoke();
}
