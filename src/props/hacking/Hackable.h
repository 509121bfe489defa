#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

/// Something that gives way after several hacks. The hole stands still during each.
class Hackable final : public Component {
public:
    static constexpr float HACK_ATTEMPT_DELAY = 0.25f; ///< Seconds from stopping the hole to opening the window.

    int attemptsRequired = 3;
    EventList onHackAttemptStart;
    EventList onHackAttemptEnd;
    EventList onHackComplete; ///< After the last attempt's end.

    /// Refused during an attempt, and after the last.
    void OnHackAttempt();

private:
    Routine HackAttemptRoutine();

    int _numAttempts = 0; ///< Begun so far.
    bool _windowDone = false;
    RoutineHandle _hackAttemptRoutine;
};
