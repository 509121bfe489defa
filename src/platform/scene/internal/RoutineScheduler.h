#pragma once

#include "platform/scene/Routine.h"

#include <memory>
#include <string_view>
#include <vector>

class Component;

/// Owns the started routines and resumes them, in the order in which they were started.
class RoutineScheduler {
public:
    enum class Phase { PhysicsStep, Update, EndOfFrame };

    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineTask& task);
    /// All of the owner's if `functionName` is empty.
    void Stop(Component& owner, std::string_view functionName = {});

    void Resume(Phase phase);

    // For the routine that is executing.
    void Enter(Routine& inlineChild);
    void Suspend(const RoutineWait& wait);
    void Abandon();

private:
    void Advance(RoutineTask& task);
    void ResumeWaiters(ObjectId finished);

    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    RoutineTask* _executing = nullptr;
    int _pass = 0;
};
