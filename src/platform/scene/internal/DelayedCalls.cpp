/*
 * Looks an operation up by name when it is asked for, and calls it from RunDue once its time has
 * come, in a later frame than the asking.
 */
#include "platform/scene/internal/DelayedCalls.h"

void DelayedCalls::Add(Component& target, std::string_view operation, float delay, float interval) {
    if (const Operation* found = target.ComponentType().FindOperation(operation))
        _calls.push_back({target, found, Time::PreciseNow() + delay, interval, Time::Frame()});
    else
        Log::Error("{} has no operation '{}' to call later", target.ComponentType().name, operation);
}

void DelayedCalls::Cancel(const Component& target, std::string_view operation) {
    // Entries are only emptied, as RunDue may be walking them by position.
    for (Call& call : _calls)
        if (call.Matches(target, operation))
            call.target = nullptr;
}

void DelayedCalls::RunDue() {
    constexpr double SLACK = 1e-6;
    for (std::size_t i = 0; i < _calls.size(); ++i) {
        // A copy, because the operation may add calls and so move the vector's storage.
        const Call call = _calls[i];
        if (call.due > Time::PreciseNow() + SLACK || call.frameAsked == Time::Frame() || !call.target)
            continue;
        // Counting from the old due time avoids drift, and the maximum stops a burst after a long
        // frame: due 10.0, interval 0.5, now 12.0 gives 12.000002, not 10.5. This comes before the
        // call, so that a Cancel by the operation itself holds.
        if (call.interval > 0)
            _calls[i].due = std::max(call.due + call.interval, Time::PreciseNow() + 2 * SLACK);
        else
            _calls[i].target = nullptr;
        Guarded(*call.target, call.operation->name, [&] { call.operation->Invoke(*call.target, {}); });
    }
    std::erase_if(_calls, [](const Call& call) { return !call.target; });
}
