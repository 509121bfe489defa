#pragma once

#include "hole/falling/FallStateSet.h"
#include "platform/scene/Component.h"

/// The level's collection sets. It sits beside `LevelSettings`, which tells it of every swallow and launch.
class FallStateSetManager final : public Component {
public:
    std::vector<FallStateSet> fallStateSets;

    void Setup();
    void OnCollect(Ref<FallState> fallState);
    void OnRemove(Ref<FallState> fallState);
    void ForceComplete(int index);
};
