#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

const Route ROUTE("scn_campground", [](Robot& robot) {
    // Ants come back for as long as they have a hill.
    robot.Avoid("Ant");
    robot.SweepUntilShot(1);

    // Popcorn brings the crows down, whichever half of it goes in first.
    const bool fireFirst = robot.Chance() < 0.5f;
    robot.Swallow(fireFirst ? "Fire" : "Cob");
    robot.Swallow(fireFirst ? "Cob" : "Fire");
    robot.SweepUntilShot(2);

    // The win does not need this: gas in the burning hole sets the trailer alight.
    robot.Swallow("Gas");
    robot.Visit("Trailer", [] { return World::Find("Trailer/Fire Particles") || !World::Find("Column"); });
});

} // namespace
