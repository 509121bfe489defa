#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

// One beam at a time picks out a frittle: the robot eats round it until the frittle fits, and takes it, which moves the
// camera on and lights the next. Some players look round the dark first. After the cake the cage and the Baron hold
// the hole, and the robot only presses on.
const Route ROUTE("scn_baron_office", [](Robot& robot) {
    for (const char* frittle : {"Frittle", "Platter", "Cake"}) {
        if (robot.Chance() < 0.3f)
            robot.SweepFor(robot.Chance() * 8);
        robot.Swallow(frittle);
    }
});

} // namespace
