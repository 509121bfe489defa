#pragma once

#include "platform/physics/internal/Fixture.h"
#include "platform/physics/internal/Pair.h"
#include "platform/physics/internal/Roster.h"

#include <deque>
#include <functional>

/// Knows which fixtures are near each other. Each has a roomy box in a tree, and only one that leaves its box, or
/// whose filter changes, has its pairs looked at again.
class Broadphase {
public:
    /// `onParting` is told of each pair just before it ends.
    explicit Broadphase(std::function<void(Pair&, ExitCause)> onParting) : _onParting(std::move(onParting)) {}

    /// Puts the fixture in the tree, with room for its bounds and for the way that it is about to go.
    void Fit(Fixture& fixture, const btVector3& travel = {0, 0, 0});
    void Remove(Fixture& fixture);
    /// Has its pairs looked at again by the next `UpdatePairs`.
    void Refilter(Fixture& fixture) { _toSearch.Add(fixture); }
    void UpdatePairs();

    const Roster<Pair, &Pair::slot>& Pairs() const { return _pairs; }

    /// Visits each fixture whose box passes `test`, which must also pass for any box around that one.
    template <class Test, class Visit>
    void Search(Test&& test, Visit&& visit) {
        if (_tree.m_root)
            _stack.push_back(_tree.m_root);
        while (!_stack.empty()) {
            const btDbvtNode* node = _stack.back();
            _stack.pop_back();
            if (!test(node->volume))
                continue;
            if (node->isleaf())
                visit(*static_cast<Fixture*>(node->data));
            else
                _stack.insert(_stack.end(), {node->childs[0], node->childs[1]});
        }
    }

private:
    void EndStalePairs(Fixture& fixture);
    void BeginNewPairs(Fixture& fixture);
    void Begin(Fixture& a, Fixture& b);
    void End(Pair& pair, ExitCause cause);

    std::function<void(Pair&, ExitCause)> _onParting;
    btDbvt _tree;
    int _addedSinceBalance = 0;
    std::vector<const btDbvtNode*> _stack;
    Roster<Fixture, &Fixture::searchSlot> _toSearch;
    Roster<Pair, &Pair::slot> _pairs;
    std::deque<Pair> _pool;
    std::vector<Pair*> _spare;
};
