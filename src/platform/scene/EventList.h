#pragma once

#include "platform/scene/Value.h"

#include <functional>
#include <vector>

class Node;
class Reader;
struct Operation;

/// Calls wired in content, followed by listeners added in code. In content it is one call or a list of them, each
/// `Target.Operation`, `Target.Operation(argument)` or `Target.Component.Operation(argument)`.
/// A call whose target is gone is skipped, and the list may be changed or invoked again from within a call.
class EventList {
public:
    struct Call {
        Ref<Object> target;
        const Operation* operation = nullptr; ///< Null for a listener in code.
        Value argument;
        std::function<void()> listener;
    };

    void Invoke() const;

    /// Appends a listener, which lasts as long as `owner`.
    void Add(Object& owner, std::function<void()> listener);
    /// Removes every listener added in code, and keeps the calls wired in content.
    void RemoveListeners();
    void Clear() { _calls.clear(); }

    bool Empty() const { return _calls.empty(); }
    const std::vector<Call>& Calls() const { return _calls; }

    void Read(const Node& node, Reader& reader);
    void Remap(const class Remapper& remapper);

private:
    std::vector<Call> _calls;
};
