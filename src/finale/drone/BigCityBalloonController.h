#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

/// A named place the city balloon can be sent to.
struct BigCityBalloonPosition {
    Ref<SceneObject> transform; ///< Its marker, hidden at the start; read every frame, so a moving marker is followed.
    float timeToPosition = 0;   ///< Seconds of the glide there; 0 or less jumps.
    std::string ID;

    void Setup() const;
};

/// Moves the big city's balloon between named places: scene events call `GotoPosition`. Its drawn place always trails a
/// spring, so glides and the gentle bob wherever it rests stay smooth.
class BigCityBalloonController final : public Component {
public:
    Ref<SceneObject> balloon;
    std::vector<BigCityBalloonPosition> positions;
    Vector3 _goalPosition{}; ///< Where it rests or is heading.
    float bobDist = 1;       ///< Each axis wanders within half of it.
    float bobOmega = 5;
    float _bobAmount = 1; ///< The bob's fade-in, held at 0 while gliding.
    SpringVector3 balloonMovementSpring;
    bool _moving = false;

    /// Every place of that name, in order, ends a running glide and then glides or jumps there.
    void GotoPosition(std::string id);

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine GlideTo(int index);

    RoutineHandle _glide;
};
