#pragma once

#include "platform/base/Ref.h"

#include <vector>

class FallState;
class SceneObject;

/// Counts the swallowables that are still about. Its owner calls `Update` every frame.
class FallStateTracker {
public:
    FallStateTracker(bool mustBeActive, bool mustBeAboveGround)
        : _mustBeActive(mustBeActive), _mustBeAboveGround(mustBeAboveGround) {}

    void Add(const SceneObject& object);
    void Add(Ref<FallState> fallState) { _fallStates.push_back(fallState); }
    int GetCount() const { return static_cast<int>(_fallStates.size()); }
    /// Drops the first that is gone, and no more than that one.
    void Update();

private:
    std::vector<Ref<FallState>> _fallStates;
    bool _mustBeActive, _mustBeAboveGround;
};
