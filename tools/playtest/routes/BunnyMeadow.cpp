#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

// The last bunny of each set moves the camera on, and the last set brings the house down.
const Route ROUTE("scn_bunny_meadow", [](Robot& robot) {
    robot.Swallow("Salt");
    robot.Swallow("Pepper");
    robot.SweepUntilShot(2);
    robot.Swallow("Champion");
    robot.SweepUntilShot(3);
});

} // namespace
