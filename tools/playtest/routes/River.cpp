#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"

namespace {

/// Carries the pool to the bird, a holeful at a time.
void Drain(Robot& robot, const char* pool) {
    const auto isGone = [pool] { return !World::Find(pool); };
    while (!isGone()) {
        robot.Visit("Painted Saucer", [] { return !Sight::HoleHasWater(); });
        robot.Visit(pool, [&] { return Sight::HoleHasWater() || isGone(); });
    }
}

void ClearShot(Robot& robot, std::initializer_list<const char*> pools) {
    const int shot = Robot::Shot();
    for (const char* pool : pools) {
        // Some players tidy up first, and some make straight for the water.
        if (robot.Chance() < 0.5f)
            robot.SweepWhatFits();
        Drain(robot, pool);
    }
    robot.SweepUntilShot(shot + 1);
}

const Route ROUTE("scn_river", [](Robot& robot) {
    ClearShot(robot, {"Puddle", "OtherPuddle"});
    ClearShot(robot, {"LeftPool", "NearPool", "RightPool"});
    ClearShot(robot, {"LeftDeep", "RightDeep"});
});

} // namespace
