#pragma once

#include "platform/base/Ref.h"

#include <coroutine>
#include <source_location>
#include <utility>

class RoutineTask;

/// A resumable function. Hand it to `Component::StartRoutine`, or `co_await` it to run it inline, as part of the
/// caller. Take parameters by value, and never make a capturing lambda a routine: neither would outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        const char* signature = ""; ///< Of the function, as the compiler spells it.

        Routine get_return_object(std::source_location function = std::source_location::current()) {
            signature = function.function_name();
            return Routine(Coroutine::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }
    ~Routine() {
        if (_coroutine)
            _coroutine.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

private:
    friend class RoutineScheduler;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What a routine waits for. Made by the functions below and by awaiting a `RoutineHandle`.
struct [[nodiscard]] RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Routine };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    ObjectId routine{};

    bool await_ready() const { return kind == Kind::Routine && !Object::Resolve(routine); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}
};

RoutineWait NextFrame();
/// After drawing: in this frame, unless that moment has passed.
RoutineWait EndOfFrame();
/// After the next physics step.
RoutineWait PhysicsStep();
/// Scaled time. Never resumes in the same frame, even for 0.
RoutineWait Seconds(float seconds);
RoutineWait RealSeconds(float seconds);

/// A started routine. It reads as empty once that has finished or been stopped. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(ObjectId task) : _task(task) {}

    explicit operator bool() const { return Object::Resolve(_task) != nullptr; }

    /// Harmless when empty. A routine that is stopped from within runs on to its next wait.
    void Stop();

    RoutineWait operator co_await() const { return {RoutineWait::Kind::Routine, 0, _task}; }

private:
    ObjectId _task;
};
