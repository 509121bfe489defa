#include "core/RM.h"
#include "levels/darkhouse/DarknessCat.h"
#include "levels/darkhouse/DrawBlinds.h"
#include "levels/darkhouse/Flashlight.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

const DrawBlinds& Blinds() {
    return *World::Find<DrawBlinds>();
}

const DarknessCat& Cat() {
    return *World::Find<DarknessCat>();
}

bool CatIsDown() {
    return Cat().knockedOff || Robot::Shot() != 0;
}

bool IsLit() {
    return RM::flashlight->turnedOn;
}

/// Some players wake the cat first, with the fridge's milk and cheese, and chase it round its spots with the light,
/// taking the battery again each time that a scare puts the light out.
void ChaseTheCat(Robot& robot) {
    robot.Swallow("MilkA");
    robot.Swallow("MilkB");
    robot.Swallow("Wedge");
    while (!Cat().isRevealed) {
        if (IsLit())
            robot.Visit("Puss", [] { return !IsLit() || Cat().isRevealed; });
        else
            robot.Visit("Battery", [] { return IsLit() || Cat().isRevealed; });
    }
}

// The light first, and maybe the cat; then the room until the hole is big enough for the cord to come loose, scaring
// the cat on at whatever spot it turns up on the way. Up go the blinds, the battery on the sill lights the hole, and
// the cat leaps for the bulb as soon as the lit hole comes near.
const Route ROUTE("scn_abandoned_house", [](Robot& robot) {
    robot.Swallow("Flashlight");
    if (robot.Chance() < 0.5f)
        ChaseTheCat(robot);
    robot.SweepUntil([] { return Blinds().unlocked; });
    if (robot.Chance() < 0.4f)
        robot.SweepFor(3);
    robot.Visit("Handle", [] { return Blinds().isOpen; });
    robot.Visit("Battery", [] { return CatIsDown() || IsLit(); });
    robot.Visit("Puss", CatIsDown);
    robot.SweepUntilShot(1);
});

} // namespace
