#pragma once

#include "platform/scene/Component.h"

#include <vector>

class TrafficCarSimple;

/// The rush hour: once the balloon is down the hole, every lane car speeds off the end of its lane, to music.
class TrafficCarManager final : public Component {
public:
    std::vector<Ref<TrafficCarSimple>> trafficCars;
    float delay = 2; ///< Seconds of music before the cars go.

    /// Starts the rush, and takes the hole's launch away for good.
    void OnCollectHotAirBalloon();
    /// The rush's shot, and the rush.
    void DebugDrive();
    bool GetAnyCarsDriving() const;

private:
    Routine RushRoutine();

    RoutineHandle _lines;
};
