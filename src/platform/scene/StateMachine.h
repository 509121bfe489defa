#pragma once

#include "platform/content/Enumeration.h"
#include "platform/scene/Component.h"

#include <optional>

enum class StateChange {
    Safe,      ///< Lets a running transition end first, or redirects it while its exit routine runs.
    Overwrite, ///< Stops a running transition at once, and does not wait for the exit routine.
};

/// The workings of `StateMachine`, with states as numbers.
class StateMachineCore {
public:
    StateMachineCore(Component& owner, const Enumeration& states) : _owner(owner), _states(states) {}
    StateMachineCore(const StateMachineCore&) = delete;

    /// From the start of an exit routine to the end of the entry routine.
    bool IsInTransition() const { return _beginning || _transition; }

protected:
    void Change(int state, StateChange change);

    std::optional<int> _current, _last;

private:
    Routine TransitionRoutine(StateChange change);
    Routine QueuedChangeRoutine(int state);
    const Operation* FindOperation(std::optional<int> state, std::string_view suffix) const;
    RoutineHandle Call(std::string_view suffix);
    void SwitchTo(int state);
    void StopTransition();

    Component& _owner;
    const Enumeration& _states;
    int _destination = 0;
    int _overwrites = 0;     ///< Lets a transition see that it was overwritten before its handles were stored.
    bool _beginning = false; ///< The transition has yet to reach its first wait.
    bool _exiting = false;
    RoutineHandle _transition, _exit, _entry, _queued;
};

/// A member of a component that calls the component's registered operations `<State>_Enter`, `<State>_Exit` and
/// `<State>_Finally`, where they exist. Entries and exits may be routines. It is in no state until the first change.
template <class State>
class StateMachine final : public StateMachineCore {
public:
    explicit StateMachine(Component& owner) : StateMachineCore(owner, Enumeration::Of<State>()) {}

    /// A change to the current state is ignored, and leaves a change that waits as it was. Any other change first
    /// cancels a waiting one.
    void ChangeState(State state, StateChange change = StateChange::Safe) { Change(static_cast<int>(state), change); }

    std::optional<State> Current() const { return _current ? std::optional(State(*_current)) : std::nullopt; }
    std::optional<State> Last() const { return _last ? std::optional(State(*_last)) : std::nullopt; }
};
