#include "core/RM.h"
#include "hole/HoleContents.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

// The step first, where the box bursts for whatever hole first touches it, and the mouse comes out once the traps are
// in. Some players throw the swing bin back out to see yesterday's frittles pop out of it as it lands, and some throw
// the flour crate back out with the golden frittle in it, and watch it leave for the moon.
const Route ROUTE("scn_frittle_shop", [](Robot& robot) {
    if (robot.Chance() < 0.5f) {
        robot.Swallow("Step/Bin");
        robot.Launch();
    }
    robot.SweepUntilShot(1);
    if (robot.Chance() < 0.5f) {
        robot.Swallow("Crate");
        robot.Launch();
    }
    robot.SweepUntilShot(2);
});

} // namespace
