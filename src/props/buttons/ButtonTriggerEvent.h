#pragma once

#include "core/buttons/Button.h"

/// A world button that fires events wired in content.
class ButtonTriggerEvent final : public Button {
public:
    float delay = 0; ///< Seconds between a press or release and its event.
    bool triggerOnceTouch = false;
    EventList onTouch;
    EventList onHold;
    bool triggerOnceRelease = false;
    EventList onRelease;
    bool _lock = false; ///< Ignores presses, holds and releases.

    void Do() override;
    bool Hold() override;
    void Up() override;
    void SetLock(bool newLockState) { _lock = newLockState; }

private:
    bool _triggeredTouch = false;
    bool _triggeredRelease = false;
};
