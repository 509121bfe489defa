/*
 * Holds the settings of one drone move and runs it as a routine on this component rather than on
 * the drone.
 */
#pragma once

#include "props/drones/QuadcopterBehavior.h"

/// Sends a drone somewhere when an event calls `Move`.
class QuadcopterMover final : public Component {
public:
    using TravelType = QuadcopterBehavior::TravelType;

    Ref<QuadcopterBehavior> quadcopter;
    TravelType travelType = TravelType::Teleport;
    Ref<SceneObject> goalTransform;
    bool teleportToDestinationOnStart = false;
    bool useRotation = false;
    Ref<Spline> path; ///< For `Animate`; optional.
    EventList onMoveStart;

    // Neither waits for a move that is already under way nor ends it.
    void Move() { StartRoutine(MoveRoutine()); }

    bool TypeIsTeleport() const { return travelType == TravelType::Teleport; }
    bool TypeIsAnimate() const { return travelType == TravelType::Animate; }
    bool TypeIsFly() const { return travelType == TravelType::Fly; }
    // A path left set under another travel type does not count.
    bool TypeIsPath() const { return TypeIsAnimate() && path; }

private:
    Routine MoveRoutine();
};
