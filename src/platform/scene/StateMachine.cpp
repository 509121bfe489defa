/*
 * Moves a component from state to state by calling its operations, looked up by name. A change
 * without routines runs straight through; otherwise TransitionRoutine runs the exit, switches and
 * waits for the entry. Requests that arrive meanwhile either redirect it through _destination or
 * wait in QueuedChangeRoutine.
 */
#include "platform/scene/StateMachine.h"

namespace {

constexpr std::string_view ENTER = "_Enter", EXIT = "_Exit", FINALLY = "_Finally";

bool IsRoutine(const Operation* operation) {
    return operation && operation->isRoutine;
}

} // namespace

void StateMachineCore::Change(int state, StateChange change) {
    // Asking for the state it is in is no change, so it leaves a waiting one be: an entry that asks for its successor
    // as its last step would otherwise be stuck by the same request arriving once more while that successor waits.
    if (state == _current)
        return;
    _queued.Stop();

    if (change == StateChange::Overwrite) {
        StopTransition();
    } else if (IsInTransition()) {
        // _destination is read after the exit, so a redirect skips the earlier target: leaving A
        // for B, a request for C enters C and not B. Once the entry has begun, the request has to
        // wait.
        if (_exiting)
            _destination = state;
        else
            _queued = _owner.StartRoutine(QueuedChangeRoutine(state));
        return;
    }

    if (!IsRoutine(FindOperation(_current, EXIT)) && !IsRoutine(FindOperation(state, ENTER))) {
        Call(EXIT);
        SwitchTo(state);
        Call(ENTER);
        return;
    }

    const int overwrites = _overwrites;
    _destination = state;
    _beginning = true;
    RoutineHandle transition = _owner.StartRoutine(TransitionRoutine(change));
    _beginning = false;
    // An operation called during the start may itself have overwritten this transition.
    // _transition is then the newer change's to set, and only the local handle can still stop this
    // one.
    if (overwrites == _overwrites)
        _transition = transition;
    else
        transition.Stop();
}

void StateMachineCore::StopTransition() {
    ++_overwrites;
    _beginning = _exiting = false;
    _transition.Stop();
    _exit.Stop();
    _entry.Stop();
}

Routine StateMachineCore::TransitionRoutine(StateChange change) {
    const int overwrites = _overwrites;

    _exiting = true;
    RoutineHandle exit = Call(EXIT);
    if (overwrites != _overwrites) {
        exit.Stop();
        co_return;
    }
    _exit = exit;
    if (change == StateChange::Safe)
        co_await exit;
    _exiting = false;

    SwitchTo(_destination);

    RoutineHandle entry = Call(ENTER);
    if (overwrites != _overwrites) {
        entry.Stop();
        co_return;
    }
    _entry = entry;
    co_await entry;
}

Routine StateMachineCore::QueuedChangeRoutine(int state) {
    while (IsInTransition())
        co_await NextFrame();
    Change(state, StateChange::Safe);
}

void StateMachineCore::SwitchTo(int state) {
    // Runs while _current is still the old state, because Call builds the operation's name from
    // it. On the first change there is no state, so nothing is called.
    Call(FINALLY);
    _last = std::exchange(_current, state);
}

const Operation* StateMachineCore::FindOperation(std::optional<int> state, std::string_view suffix) const {
    return state ? _owner.ComponentType().FindOperation(fmt::format("{}{}", _states.NameOf(*state), suffix)) : nullptr;
}

RoutineHandle StateMachineCore::Call(std::string_view suffix) {
    const Operation* operation = FindOperation(_current, suffix);
    return operation ? operation->Invoke(_owner, {}) : RoutineHandle();
}
