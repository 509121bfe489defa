#pragma once

#include "platform/scene/Component.h"

/// Counts the animals let out of their cages: from the second on, each takes the snake off the hole and moves the
/// camera on.
class HQWildlifeManager final : public Component {
public:
    int numReleasedAnimals = 0;
    int maxReleasedAnimals = 2;

    void OnReleaseAnimal();
    void SetAlarmState(bool on);
    void DebugToggleAlarmState() { SetAlarmState(!_alarmState); }

private:
    bool _alarmState = false;
};
