/*
 * Plays one move as a routine: the start event fires first, then an optional jump to the goal,
 * then the configured travel.
 */
#include "props/drones/QuadcopterMover.h"

#include "platform/geometry/Spline.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(QuadcopterMover,
                   FIELDS(quadcopter, travelType, goalTransform, teleportToDestinationOnStart, useRotation, path,
                          onMoveStart),
                   OPERATIONS(Move));

Routine QuadcopterMover::MoveRoutine() {
    onMoveStart.Invoke();
    if (teleportToDestinationOnStart)
        co_await quadcopter->Travel(TravelType::Teleport, goalTransform, nullptr, true, true);
    // Asks for release, so neither `Teleport` nor `Animate` leaves the drone kinematic.
    co_await quadcopter->Travel(travelType, goalTransform, path, true, useRotation);
}
