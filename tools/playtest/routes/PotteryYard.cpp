#include "core/RM.h"
#include "hole/HoleContents.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

void RestUnderUntilShot(Robot& robot, const char* name, int shot) {
    robot.SteerUntil([name] { return WithY(World::Find(name)->Position(), 0); },
                     [shot] { return Robot::Shot() >= shot; });
}

const Route ROUTE("scn_pottery_yard", [](Robot& robot) {
    // Some players tidy up before they move on, and some go for the gate or the fire as soon as they can.
    const auto sometimesTidyUp = [&] {
        if (robot.Chance() < 0.7f)
            robot.SweepWhatFits();
    };
    sometimesTidyUp();
    RestUnderUntilShot(robot, "LatchSpot", 1);
    sometimesTidyUp();
    if (!RM::holeContents->GetFire())
        robot.Swallow("Firebox");
    RestUnderUntilShot(robot, "Balloon", 2);
});

} // namespace
