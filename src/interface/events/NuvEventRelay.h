#pragma once

#include "platform/scene/Component.h"

/// Passes a call on to an event list: later, only once, or not while locked.
class NuvEventRelay final : public Component {
public:
    EventList onInvoke;
    float delay = 0; ///< Scaled seconds.
    bool invokeOnce = true;
    bool _lock = false;

    void Invoke();
    void SetLock(bool newLockState) { _lock = newLockState; }

private:
    Routine InvokeRoutine();

    bool _invoked = false;
};
