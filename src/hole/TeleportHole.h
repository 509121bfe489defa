#pragma once

#include "platform/scene/Component.h"

/// A place that the hole can be sent to: it closes, waits, and reopens there.
class TeleportHole final : public Component {
public:
    Vector3 destination{}; ///< In the world.
    bool dummy = false;    ///< Camera moves leave this teleport alone.

    void TimedTeleport(float seconds);

private:
    Routine TeleportRoutine(float seconds);

    RoutineHandle _timedTeleport;
};
