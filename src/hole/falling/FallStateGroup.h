#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/EventList.h"

#include <optional>

class FallState;

/// One stage of a level: sets what all the swallowables below it have in common, so that a level places each in one
/// short line, and, given `goToCamera`, makes them a collection set that moves the level on once they are all in.
class FallStateGroup final : public Component {
public:
    float growth = 1;          ///< Multiplies each one's `scaleModifier`.
    int freezeUntilCamera = 0; ///< For those that have none of their own, nor from a nearer group.

    std::optional<int> goToCamera;          ///< The shot that the set leads to; -1 for a set that moves no camera.
    EventList eventOnComplete;              ///< What else completing the set does.
    std::vector<Ref<FallState>> alsoCounts; ///< Swallowables elsewhere that the set waits for too.

private:
    void OnCreate() override;
    void AddSet();
};
