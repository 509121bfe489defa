#include "core/RM.h"
#include "hole/HoleContents.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

void RestUnderUntilShot(Robot& robot, const char* name, int shot) {
    robot.RestUnder(name, [shot] { return Robot::Shot() >= shot; });
}

const Route ROUTE("scn_pottery_yard", [](Robot& robot) {
    robot.SweepUntil([] { return World::Find("LatchHints") || Robot::Shot() > 0; });
    // The ring that hangs from the latch's pull.
    RestUnderUntilShot(robot, "Gate/Latch/Ring", 1);

    // Some players tidy up before they move on, and some go for the fire as soon as they can.
    if (robot.Chance() < 0.5f)
        robot.SweepWhatFits();
    if (!RM::holeContents->GetFire())
        robot.Swallow("Firebox");
    RestUnderUntilShot(robot, "Balloon", 2);
});

} // namespace
