#pragma once

#include "platform/base/Log.h"
#include "platform/base/Ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// A list of listeners in code. Each belongs to an object and is dropped when that object is destroyed.
/// Listeners run in order, and may change, emit or destroy the signal while they do. One that uses an empty `Ref` is
/// logged and abandoned, and the others still run.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    void Subscribe(Object& owner, Listener listener) {
        auto entries = _entries ? std::make_shared<Entries>(*_entries) : std::make_shared<Entries>();
        std::erase_if(*entries, [](const Entry& entry) { return !entry.owner; });
        entries->push_back({owner, std::move(listener)});
        _entries = std::move(entries);
    }

    void Clear() { _entries.reset(); }

    bool HasListeners() const {
        return _entries && std::ranges::any_of(*_entries, [](const Entry& entry) { return bool(entry.owner); });
    }

    void Emit(Arguments... arguments) const {
        const std::shared_ptr<const Entries> entries = _entries;
        if (!entries)
            return;
        for (const Entry& entry : *entries) {
            const Object* owner = entry.owner.Get();
            try {
                if (owner)
                    entry.listener(arguments...);
            } catch (const std::exception& error) {
                Log::Error("A listener of {} was abandoned: {}", owner->Description(), error.what());
            }
        }
    }

private:
    struct Entry {
        Ref<Object> owner;
        Listener listener;
    };
    using Entries = std::vector<Entry>;

    /// Replaced, never changed, so that `Emit` can walk it without a copy.
    std::shared_ptr<const Entries> _entries;
};
