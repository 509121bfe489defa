#pragma once

#include <vector>

/// A set of objects that each remember their place in it, in the member `slot` (-1 when outside), so that joining and
/// leaving take constant time. Its order depends only on the order of those calls.
template <class T, int T::*slot>
class Roster {
public:
    void Add(T& item) {
        if (item.*slot >= 0)
            return;
        item.*slot = static_cast<int>(_items.size());
        _items.push_back(&item);
    }

    void Remove(T& item) {
        if (item.*slot < 0)
            return;
        T* last = _items.back();
        _items[item.*slot] = last;
        last->*slot = item.*slot;
        _items.pop_back();
        item.*slot = -1;
    }

    /// Empties it, visiting each item, also those that `visit` adds.
    template <class Visit>
    void Drain(Visit&& visit) {
        while (!_items.empty()) {
            T& item = *_items.back();
            Remove(item);
            visit(item);
        }
    }

    int Size() const { return static_cast<int>(_items.size()); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T*> _items;
};
