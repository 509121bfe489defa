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

bool CatIsDown() {
    return World::Find<DarknessCat>()->knockedOff || Robot::Shot() != 0;
}

// The light first; then the room until the hole is big enough for the cord to come loose, scaring the cat on at
// whatever spot it turns up on the way. Up go the blinds, the battery on the sill lights the hole, and the cat leaps
// for the bulb as soon as the lit hole comes near.
const Route ROUTE("scn_abandoned_house", [](Robot& robot) {
    robot.Swallow("Flashlight");
    robot.SweepUntil([] { return Blinds().unlocked; });
    if (robot.Chance() < 0.4f)
        robot.SweepFor(3);
    robot.Visit("Handle", [] { return Blinds().isOpen; });
    robot.Visit("Battery", [] { return CatIsDown() || RM::flashlight->turnedOn; });
    robot.Visit("Puss", CatIsDown);
    robot.SweepUntilShot(1);
});

} // namespace
