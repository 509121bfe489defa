/*
 * Runs each started routine as a stack of coroutines. Advance resumes the innermost until the task
 * waits, fails or ends, and Resume advances the tasks whose wait is over in the given phase. The
 * await_suspend functions reach the scheduler through _executing, so they are valid only inside
 * Advance. A finished task is retired at once but stays in _tasks until the end of a Resume, so
 * that nested walks by position remain valid.
 */
#include "platform/scene/internal/RoutineScheduler.h"

#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"

using Kind = RoutineWait::Kind;

/// A started routine, with the routines that it is awaiting inline.
class RoutineTask final : public Object {
public:
    using Object::Retire;

    Component* owner = nullptr;
    std::string_view name;
    std::optional<Routine> root;           ///< Each inline child lives in its parent's frame.
    std::vector<Routine::Coroutine> stack; ///< The innermost is last.

    std::optional<RoutineWait> wait; ///< Empty while it executes.
    double deadline = 0;
    int waitFrame = 0, waitPass = 0;
    bool awaited = false;
    bool failed = false;

    bool IsDue(RoutineScheduler::Phase phase, int pass) const {
        using Phase = RoutineScheduler::Phase;
        constexpr double SLACK = 1e-6;
        // A wait begun in this pass cannot end in it. Without this, a routine started during an
        // end-of-frame pass would be met again at the end of the list and resumed too early.
        if (!wait || waitPass == pass || !IsAlive())
            return false;
        // A wait begun in the physics step of frame 7 is not over in the update of frame 7, but in
        // that of frame 8.
        const bool laterUpdate = phase == Phase::Update && Time::Frame() > waitFrame;
        switch (wait->kind) {
        case Kind::NextFrame: return laterUpdate;
        case Kind::Seconds: return laterUpdate && Time::PreciseNow() + SLACK >= deadline;
        case Kind::RealSeconds: return laterUpdate && Time::PreciseUnscaledNow() + SLACK >= deadline;
        // Mostly ResumeWaiters gets there first; this covers a routine that had already finished
        // when it was awaited.
        case Kind::Routine: return phase == Phase::Update && !Object::Resolve(wait->routine);
        case Kind::EndOfFrame: return phase == Phase::EndOfFrame;
        case Kind::PhysicsStep: return phase == Phase::PhysicsStep;
        }
        return false;
    }
};

namespace {

/// "Blink" from "Routine {anonymous}::Lamp::Blink(float)".
std::string_view FunctionName(std::string_view signature) {
    // The parameters are cut off first, because they may hold colons and spaces of their own.
    signature = signature.substr(0, signature.find('('));
    return signature.substr(signature.find_last_of(": ") + 1);
}

} // namespace

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

// Runs the routine up to its first wait before returning, so the handle may already name a
// finished task. The reference stays good if the routine starts others, since the vector holds
// pointers.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RoutineTask& task = *_tasks.emplace_back(std::make_unique<RoutineTask>());
    task.owner = &owner;
    task.name = FunctionName(routine._coroutine.promise().signature);
    task.stack.push_back(routine._coroutine);
    task.root = std::move(routine);
    ++owner._routineCount;
    Advance(task);
    return RoutineHandle(task.Id());
}

void RoutineScheduler::Stop(RoutineTask& task) {
    // A task can be stopped twice, by its owner and then by Advance, but must lower the count
    // once.
    if (task.IsAlive()) {
        task.Retire();
        --task.owner->_routineCount;
    }
    if (task.wait) // One that is executing is torn down when it next waits.
        task.root.reset();
}

void RoutineScheduler::Stop(Component& owner, std::string_view functionName) {
    for (std::size_t i = 0; i < _tasks.size() && owner._routineCount > 0; ++i)
        if (_tasks[i]->owner == &owner && (functionName.empty() || _tasks[i]->name == functionName))
            Stop(*_tasks[i]);
}

void RoutineScheduler::Resume(Phase phase) {
    const int pass = ++_pass;
    for (std::size_t i = 0; i < _tasks.size(); ++i)
        if (_tasks[i]->IsDue(phase, pass))
            Advance(*_tasks[i]);
    std::erase_if(_tasks, [](const auto& task) { return !task->IsAlive(); });
}

void RoutineScheduler::Advance(RoutineTask& task) {
    // Calls nest when a routine starts another or its end resumes a waiter, so the outer task is
    // put back afterwards.
    RoutineTask* const outer = std::exchange(_executing, &task);
    task.wait.reset();
    // Awaiting an inline child pushes it and returns here, so the next turn resumes the child.
    // When it is done it is popped, and the next turn resumes its parent, all without waiting for
    // a frame.
    while (!task.wait && !task.failed && !task.stack.empty()) {
        task.stack.back().resume();
        if (task.stack.back().done())
            task.stack.pop_back();
    }
    _executing = outer;

    if (task.wait && task.IsAlive())
        return;
    // Reached when the task has ended, failed, or been stopped while it executed. In that last
    // case its frames could not be destroyed earlier, as they were still in use.
    Stop(task);
    task.root.reset();
    if (task.awaited)
        ResumeWaiters(task.Id());
}

void RoutineScheduler::ResumeWaiters(ObjectId finished) {
    for (std::size_t i = 0; i < _tasks.size(); ++i)
        if (RoutineTask& task = *_tasks[i]; task.IsAlive() && task.wait && task.wait->routine == finished)
            Advance(task);
}

void RoutineScheduler::Enter(Routine& inlineChild) {
    _executing->stack.push_back(inlineChild._coroutine);
}

void RoutineScheduler::Suspend(const RoutineWait& wait) {
    RoutineTask& task = *_executing;
    task.wait = wait;
    task.waitFrame = Time::Frame();
    task.waitPass = _pass;
    // Only the two timed kinds use this: a wait of 0.5 seconds begun at 3.0 is due at 3.5, on the
    // clock that IsDue reads for that kind.
    task.deadline = wait.seconds + (wait.kind == Kind::RealSeconds ? Time::PreciseUnscaledNow() : Time::PreciseNow());
    if (Object* other = Object::Resolve(wait.routine))
        static_cast<RoutineTask*>(other)->awaited = true;
}

// The flag ends the loop in Advance, so a failure in an inline child abandons the whole task and
// its parents are not resumed. The name reported is that of the innermost routine.
void RoutineScheduler::Abandon() {
    _executing->failed = true;
    ReportAbandoned(*_executing->owner, FunctionName(_executing->stack.back().promise().signature));
}

void Routine::promise_type::unhandled_exception() {
    PerRun<RoutineScheduler>().Abandon();
}

void Routine::await_suspend(std::coroutine_handle<>) {
    PerRun<RoutineScheduler>().Enter(*this);
}

void RoutineWait::await_suspend(std::coroutine_handle<>) const {
    PerRun<RoutineScheduler>().Suspend(*this);
}

void RoutineHandle::Stop() {
    // The handle is emptied as it is used, and a finished task no longer resolves, so a late or
    // repeated stop does nothing.
    if (Object* task = Object::Resolve(std::exchange(_task, {})))
        PerRun<RoutineScheduler>().Stop(static_cast<RoutineTask&>(*task));
}

RoutineWait NextFrame() {
    return {Kind::NextFrame};
}

RoutineWait EndOfFrame() {
    return {Kind::EndOfFrame};
}

RoutineWait PhysicsStep() {
    return {Kind::PhysicsStep};
}

RoutineWait Seconds(float seconds) {
    return {Kind::Seconds, seconds};
}

RoutineWait RealSeconds(float seconds) {
    return {Kind::RealSeconds, seconds};
}
