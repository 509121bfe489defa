#include "core/RM.h"
#include "core/level/Game.h"
#include "hole/HoleContents.h"
#include "hole/falling/FallStateSetManager.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/routes/FireworkFlight.h"

namespace {

bool StockIsIn() {
    const auto& sets = World::Find<FallStateSetManager>()->fallStateSets;
    return std::ranges::any_of(sets, [](const FallStateSet& set) { return set.setName == "Stock" && set.completed; });
}

bool Won() {
    return !RM::game || RM::game->win;
}

/// The stand lights each firework that it tosses. Swallowed, it fires straight up out of the hole two seconds later, so
/// the hole takes it under the target and waits there. Until the shot moves on.
void FireUnder(Robot& robot, const char* target, int shot) {
    while (Robot::Shot() < shot) {
        robot.SweepUntil([shot] { return FireworkOnItsWay() || Robot::Shot() >= shot; });
        const float swallowed = Time::Now();
        robot.RestUnder(target,
                        [=] { return Robot::Shot() >= shot || Time::Now() > swallowed + LONGEST_FIREWORK_FLIGHT; });
    }
}

const Route ROUTE("scn_fireworks", [](Robot& robot) {
    // Some players see the crow with the stolen sparklers, and tap it.
    if (robot.Chance() < 0.5f)
        robot.Press("Thief/Loot");
    robot.SweepUntilShot(1);
    FireUnder(robot, "Wire/Crows/Crow", 2);
    FireUnder(robot, "Lookout/Platform/Deck", 3);

    // Once the rest of the stock is in, it goes off as soon as the hole burns: the bin by the stand throws out a flare.
    // A launch sets the hole alight only for a moment, and a hole that burns already wins it meanwhile.
    robot.SweepUntil([] { return Won() || (StockIsIn() && !FireworkOnItsWay()); });
    if (!Won() && !RM::holeContents->GetFire()) {
        robot.Visit("Flares", [] { return bool(World::Find("Flare(Clone)")); });
        robot.Swallow("Flare(Clone)");
    }
});

} // namespace
