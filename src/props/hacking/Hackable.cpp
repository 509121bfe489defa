/*
 * Counts hack attempts and runs each as a routine that stops the hole, waits, opens the hacking
 * window and then polls a flag that the window's callback sets. The end of the last required
 * attempt also fires onHackComplete.
 */
#include "props/hacking/Hackable.h"

#include "core/RM.h"
#include "hole/HoleMovement.h"
#include "interface/windows/NuvHackingWindow.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(Hackable, FIELDS(attemptsRequired, onHackAttemptStart, onHackAttemptEnd, onHackComplete),
                   OPERATIONS(OnHackAttempt));

void Hackable::OnHackAttempt() {
    // The count rises as an attempt begins, so during the last one it is this branch that refuses
    // the call.
    if (_numAttempts >= attemptsRequired)
        Log::Info("Attempted hack after hack was already complete");
    else if (_hackAttemptRoutine)
        Log::Error("Attempted hack while hack was in progress");
    else
        _hackAttemptRoutine = StartRoutine(HackAttemptRoutine());
}

Routine Hackable::HackAttemptRoutine() {
    ++_numAttempts;
    RM::holeMovement->DisableMovement(true);
    co_await Seconds(HACK_ATTEMPT_DELAY);

    onHackAttemptStart.Invoke();
    // Cleared before the window opens, or the true left by the attempt before would end the wait
    // at once.
    _windowDone = false;
    RM::nuvHackingWindow->StartHack([self = Ref<Hackable>(this)] {
        if (self)
            self->_windowDone = true;
    });
    Log::Info("Hack Attempt on {} #{} Begin", Owner().Name(), _numAttempts);
    while (!_windowDone)
        co_await NextFrame();

    RM::holeMovement->DisableMovement(false);
    onHackAttemptEnd.Invoke();
    Log::Info("Hack Attempt on {} #{} End", Owner().Name(), _numAttempts);
    if (_numAttempts >= attemptsRequired) {
        onHackComplete.Invoke();
        Log::Info("Hack on {} Complete!", Owner().Name());
    }
}
