/*
 * Hides the hole, waits, moves it while it is closed and shows it again at `destination`.
 */
#include "hole/TeleportHole.h"

#include "core/RM.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TeleportHole, FIELDS(destination, dummy), OPERATIONS(TimedTeleport));

void TeleportHole::TimedTeleport(float seconds) {
    // An earlier request still waiting would otherwise reopen the hole during the new wait.
    _timedTeleport.Stop();
    _timedTeleport = StartRoutine(TeleportRoutine(seconds));
}

Routine TeleportHole::TeleportRoutine(float seconds) {
    RM::holeScale->Hide();
    co_await Seconds(seconds);
    RM::holeMovement->TeleportTo(destination);
    RM::holeScale->Show();
    RM::holeMovement->ResetMod();
}
