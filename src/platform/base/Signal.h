#pragma once

#include "platform/base/Ref.h"

#include <functional>
#include <vector>

/// A list of listeners in code. Each belongs to an object and is dropped when that object is destroyed.
/// Listeners run in order, and may subscribe, unsubscribe or emit again while they do.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    void Subscribe(Object& owner, Listener listener) {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.owner; });
        _entries.push_back({owner, std::move(listener)});
    }

    void Unsubscribe(const Object& owner) {
        std::erase_if(_entries, [&](const Entry& entry) { return entry.owner.Id() == owner.Id(); });
    }

    void Clear() { _entries.clear(); }

    bool HasListeners() const {
        for (const Entry& entry : _entries)
            if (entry.owner)
                return true;
        return false;
    }

    void Emit(Arguments... arguments) const {
        const std::vector<Entry> entries = _entries;
        for (const Entry& entry : entries)
            if (entry.owner)
                entry.listener(arguments...);
    }

private:
    struct Entry {
        Ref<Object> owner;
        Listener listener;
    };

    std::vector<Entry> _entries;
};
