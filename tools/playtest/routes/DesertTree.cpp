#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

const Route ROUTE("scn_desert_tree", [](Robot& robot) {
    // Some players notice what the radio is for, and keep away from it to the end.
    if (robot.Chance() < 0.5f)
        robot.Avoid("OtisRadio");
    robot.SweepUntilShot(1);

    // The fire came with the yard. Anything dry swallowed in the roots sends a flare up into the tree.
    robot.Swallow("Tumbleweed");
    robot.SweepUntilShot(2);

    for (const char* peg : {"Peg1", "Peg2", "Peg3", "Peg4", "Peg5", "Peg6"})
        robot.Press(peg);
});

} // namespace
