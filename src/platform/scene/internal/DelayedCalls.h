#pragma once

#include "platform/scene/Component.h"

/// Operations that components have asked to have called later.
class DelayedCalls {
public:
    /// An `interval` of 0 calls it once.
    void Add(Component& target, std::string_view operation, float delay, float interval);
    /// All of the target's if `operation` is empty.
    void Cancel(const Component& target, std::string_view operation);

    void RunDue();

private:
    struct Call {
        Ref<Component> target; ///< Empty once made or cancelled.
        const Operation* operation;
        double due;
        float interval;
        int frameAsked;

        bool Matches(const Component& component, std::string_view name) const {
            return target.Id() == component.Id() && (name.empty() || operation->name == name);
        }
    };

    std::vector<Call> _calls;
};
