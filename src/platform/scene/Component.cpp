/*
 * Forwards a component's requests to the run's shared services: `Hierarchy` for enabling and
 * destruction, `RoutineScheduler` for routines and `DelayedCalls` for timed operations. The
 * component passes itself along with each request, and keeps only flags and a routine count of its
 * own.
 */
#include "platform/scene/Component.h"

#include "platform/base/PerRun.h"
#include "platform/scene/Register.h"
#include "platform/scene/internal/DelayedCalls.h"
#include "platform/scene/internal/Hierarchy.h"
#include "platform/scene/internal/RoutineScheduler.h"

REGISTER_COMPONENT(Component, OPERATIONS(SetEnabled));

Component::~Component() = default;

std::string Component::Description() const {
    return fmt::format("{} on '{}'", _type->name, _owner->Path());
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does nothing. Before creation only the flag is stored, and the
    // hierarchy is not told.
    if (std::exchange(_enabled, enabled) != enabled && _created)
        PerRun<Hierarchy>().Settle(*this);
}

void Component::DestroyComponent() {
    PerRun<Hierarchy>().DestroyLater(*this, 0);
}

void Component::DestroyComponentImmediately() {
    PerRun<Hierarchy>().Destroy(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A refused routine is not an error: it is logged as information and the caller gets an empty
    // handle.
    if (!_owner->IsActive() || _dying) {
        Log::Info("{} on {} started no routine: its object is inactive", _type->name, _owner->Path());
        return {};
    }
    return PerRun<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutines(std::string_view functionName) {
    PerRun<RoutineScheduler>().Stop(*this, functionName);
}

void Component::StopAllRoutines() {
    // The count spares a component without routines the call to the scheduler.
    if (_routineCount > 0)
        PerRun<RoutineScheduler>().Stop(*this);
}

void Component::CallAfter(std::string_view operation, float seconds) {
    // An interval of 0 marks a call that is made once.
    PerRun<DelayedCalls>().Add(*this, operation, seconds, 0);
}

void Component::CallRepeating(std::string_view operation, float firstAfter, float interval) {
    PerRun<DelayedCalls>().Add(*this, operation, firstAfter, interval);
}

void Component::CancelCalls(std::string_view operation) {
    PerRun<DelayedCalls>().Cancel(*this, operation);
}

void Component::CancelAllCalls() {
    CancelCalls({});
}

void ReportAbandoned(const Component& component, std::string_view during) {
    try {
        // Rethrows the exception in flight to reach its message, so this may only be called from
        // inside a `catch` block; with no exception being handled, a bare `throw` ends the
        // program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}::{} on '{}' was abandoned: {}", component.ComponentType().name, during, component.Owner().Path(),
                   error.what());
    }
}
