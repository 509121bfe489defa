#include "finale/headquarters/HQAnthropologyManager.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"
#include "playtest/routes/FireworkFlight.h"
#include "props/rockets/Rocket.h"

namespace {

constexpr float JET_SECONDS = 1.2f;
constexpr const char* FIREWORK = "Stock(Clone)";

const HQAnthropologyManager& Lab() {
    return *World::Find("Lab")->Get<HQAnthropologyManager>();
}

/// One lies in the room, burning.
bool OneIsLit() {
    const auto rockets = World::FindAll<Rocket>();
    return std::ranges::any_of(rockets, [](Ref<Rocket> rocket) { return rocket->lit && !rocket->exploded; });
}

/// Swallows the machine's lit firework as it comes, and waits under the target for it to fly out, until `done`.
void FireUnder(Robot& robot, const char* target, const Robot::Condition& done) {
    while (!done()) {
        robot.SweepUntil([&] { return done() || OneIsLit() || FireworkOnItsWay(); });
        if (!FireworkOnItsWay() && OneIsLit())
            robot.Swallow(FIREWORK);
        if (!FireworkOnItsWay())
            continue;
        const float swallowed = Time::Now();
        robot.RestUnder(target, [&] { return done() || Time::Now() > swallowed + LONGEST_FIREWORK_FLIGHT; });
    }
}

/// Jets the hole's water out, which would put a firework out.
void EmptyTheHole(Robot& robot) {
    while (Sight::HoleHasWater()) {
        robot.Launch();
        robot.WaitUntil([start = Time::Now()] { return !Sight::HoleHasWater() || Time::Now() > start + JET_SECONDS; });
    }
}

// The machine on the turntable pops out a lit firework, which flies up out of the hole two seconds after it goes in:
// up the vent first, which sets the alarm off. The gallery and the showroom go down meanwhile. Once the hall is in, the
// hole fills at a sprinkler's pool and sits on the plate until the turntable turns, jets the water out, which would
// put a firework out, and sends the fireworks that the machine pops out up into the Baron's monitor.
const Route ROUTE("scn_anthropology_lab", [](Robot& robot) {
    const HQAnthropologyManager& lab = Lab();
    FireUnder(robot, "Gallery/Vent", [&] { return lab.GetAlarmSet(); });
    robot.SweepUntilShot(2);
    robot.SweepUntil([] { return World::Find("MonitorTarget") != nullptr; });
    while (!lab.GetHasDestroyedMonitor()) {
        if (!lab.GetLabRotationOn()) {
            if (!Sight::HoleHasWater())
                robot.Visit(Sight::PoolThatFillsTheHole()->Path(), [] { return Sight::HoleHasWater(); });
            robot.Visit("Plate/Floor", [&] { return lab.GetLabRotationOn(); });
        }
        EmptyTheHole(robot);
        FireUnder(robot, "Monitor/Whole/Screen",
                  [&] { return lab.GetHasDestroyedMonitor() || (!lab.GetLabRotationOn() && !OneIsLit()); });
    }
});

} // namespace
