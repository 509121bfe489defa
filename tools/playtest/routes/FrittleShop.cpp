#include "core/RM.h"
#include "hole/HoleContents.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

// The step first, where the box bursts for whatever hole first touches it, and the mouse comes out once the traps are
// in. Some players throw the flour crate back out with the golden frittle in it, and watch it leave for the moon.
const Route ROUTE("scn_frittle_shop", [](Robot& robot) {
    robot.SweepUntilShot(1);
    if (robot.Chance() < 0.5f) {
        robot.Swallow("Crate");
        robot.Launch();
    }
    robot.SweepUntilShot(2);
});

} // namespace
