/*
 * Fires wired events on press, hold and release, with a delay for the first and last. The lock is
 * checked when the input comes, so locking does not cancel an event that is already waiting.
 */
#include "props/buttons/ButtonTriggerEvent.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonTriggerEvent, BASE(Button),
                   FIELDS(onTouch, onHold, onRelease, delay, triggerOnceTouch, triggerOnceRelease, _lock),
                   OPERATIONS(SetLock));

namespace {

// Takes the list by value, so that the routine keeps its own through the wait.
Routine DelayEventRoutine(EventList event, float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    event.Invoke();
}

} // namespace

void ButtonTriggerEvent::Do() {
    if (_lock || (triggerOnceTouch && _triggeredTouch))
        return;
    // Set before the delay, so a second press during the wait is refused too.
    _triggeredTouch = true;
    StartRoutine(DelayEventRoutine(onTouch, delay));
}

bool ButtonTriggerEvent::Hold() {
    if (_lock)
        return false;
    onHold.Invoke();
    return true;
}

void ButtonTriggerEvent::Up() {
    if (_lock || (triggerOnceRelease && _triggeredRelease))
        return;
    _triggeredRelease = true;
    StartRoutine(DelayEventRoutine(onRelease, delay));
}
