#include "core/RM.h"
#include "creatures/Stunnable.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "levels/freeway/QuadcopterBigBoy.h"
#include "levels/freeway/RaccoonCopGrabber.h"
#include "levels/freeway/TrafficHotAirBalloon.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"

#include <span>

namespace {

using State = QuadcopterBigBoy::States;

constexpr const char* COPS[] = {"Cop1", "Cop2", "Cop3"};
constexpr const char* TETHER = "Tether"; ///< The balloon's peg, on the ground under its basket.
constexpr const char* PRESS[] = {"Press/Camera", "Press/PrintA", "Press/PrintB", "Press/PrintC"};
constexpr const char* UP_IN_THE_AIR[] = {"Balloon", "PoliceDrone/Body", "Gun", "Hook", "Prisoner"};
constexpr float UNDER = 0.5f;          ///< Of the hole's middle from under what it throws at.
constexpr float FLASH_FROM = 2.8f;     ///< To the side of the drone, within the flash's reach.
constexpr float CAR_PARK_MIDDLE = 15;  ///< Along x.
constexpr float NEAR_ENOUGH = 1;       ///< Of the hole's middle from where it throws at the moving drone.
constexpr float PRINT_AFTER = 1.05f;   ///< Seconds into the stun: the print rises in about a quarter of one.
constexpr float PRINT_TOO_LATE = 1.9f; ///< Seconds into the stun.
constexpr float FLIGHT_SECONDS = 3;    ///< Time for something thrown up to come down again.

const TrafficHotAirBalloon& Balloon() {
    return *World::Find("Balloon")->Get<TrafficHotAirBalloon>();
}

const QuadcopterBigBoy& Drone() {
    return *World::Find<QuadcopterBigBoy>();
}

float Flat(Vector3 a, Vector3 b) {
    return Length(WithY(a - b, 0));
}

bool Holds(const std::string& name) {
    const Ref<SceneObject> top = RM::holeContents->GetTopObject();
    return top && top->Name() == name;
}

bool HoldsACop() {
    const Ref<SceneObject> top = RM::holeContents->GetTopObject();
    return top && top->Get<RaccoonCopGrabber>();
}

/// Throws the cop on top of the hole up past the balloon's basket, from over its tether's peg: it hangs on if it passes
/// a free point.
void ThrowTheTopCop(Robot& robot) {
    const Ref<SceneObject> top = RM::holeContents->GetTopObject();
    const RaccoonCopGrabber& cop = *top->Get<RaccoonCopGrabber>();
    const auto stillOnTop = [&] { return RM::holeContents->GetTopObject() == top; };
    robot.RestUnder(TETHER, [&] {
        return cop.isGrabbing || !stillOnTop() || Flat(RM::holePos, World::Find(TETHER)->Position()) < UNDER;
    });
    if (cop.isGrabbing || !stillOnTop())
        return;
    robot.Launch();
    robot.WaitUntil([&, start = Time::Now()] {
        return cop.isGrabbing || Time::Now() > start + FLIGHT_SECONDS ||
               (Time::Now() > start + FLIGHT_SECONDS / 6 && HoldsACop());
    });
}

/// Whether the hole holds it, to throw out again.
bool InTheHole(std::string_view name) {
    const Ref<SceneObject> object = World::Find(std::string(name));
    return object && RM::holeContents->Contains(object);
}

/// Throws what is on top of the hole up at one end of the car park, and is at the other before it comes down.
void ThrowOff(Robot& robot) {
    const Vector3 ends[] = {{11.6f, 0, -2}, {18, 0, -2}};
    const bool left = Flat(RM::holePos, ends[0]) < Flat(RM::holePos, ends[1]);
    const auto to = [&](Vector3 end, const Robot::Condition& done) {
        robot.SteerBy(
            TETHER, [=](const SceneObject&) { return end; }, done);
    };
    const Vector3 from = ends[left ? 0 : 1], away = ends[left ? 1 : 0];
    to(from, [&] { return Flat(RM::holePos, from) < NEAR_ENOUGH; });
    robot.Launch();
    to(away, [&] { return Flat(RM::holePos, away) < NEAR_ENOUGH; });
}

/// Hangs cops from the list on the balloon until every one of them hangs, whichever the hole takes first.
void HangCops(Robot& robot, std::initializer_list<const char*> names) {
    while (!Balloon()._hasBeenPulledDown) {
        if (HoldsACop()) {
            ThrowTheTopCop(robot);
            continue;
        }
        if (std::ranges::any_of(names, InTheHole)) {
            ThrowOff(robot); // Something else came in on top of the cop.
            continue;
        }
        const auto free = std::ranges::find_if(
            names, [](const char* name) { return !World::Find(name)->Get<RaccoonCopGrabber>()->isGrabbing; });
        if (free == names.end())
            return;
        const RaccoonCopGrabber& cop = *World::Find(*free)->Get<RaccoonCopGrabber>();
        robot.StopAvoiding(*free);
        robot.Visit(*free, [&, name = *free] { return HoldsACop() || cop.isGrabbing || InTheHole(name); });
    }
}

/// Has a print in the hole and the camera on top of it, so that the camera goes up first.
void LoadThePress(Robot& robot) {
    while (!Holds("Camera")) {
        if (InTheHole("Press/Camera")) {
            ThrowOff(robot);
            continue;
        }
        if (std::ranges::none_of(std::span(PRESS).subspan(1), InTheHole)) {
            robot.Swallow("Press/PrintA");
            continue;
        }
        robot.Swallow("Press/Camera");
    }
}

/// Beside the drone, on the side towards the middle of the car park, so that the camera comes down in it.
Vector3 FlashFrom(const SceneObject& drone) {
    const Vector3 under = WithY(drone.Position(), 0);
    return under + (under.x < CAR_PARK_MIDDLE ? Vec3::RIGHT : Vec3::LEFT) * FLASH_FROM;
}

/// Flashes the drone from the side, then throws a print up at it while it still reels.
void BringDownTheDrone(Robot& robot) {
    const QuadcopterBigBoy& drone = Drone();
    const Stunnable& daze = *drone.Owner().Get<Stunnable>();
    const auto done = [&] { return drone._destroyed; };
    while (!done()) {
        if (!daze.GetIsStunned()) {
            LoadThePress(robot);
            robot.SteerBy(
                "PoliceDrone/Body", [](const SceneObject& body) { return FlashFrom(body); },
                [&] {
                    return daze.GetIsStunned() || !Holds("Camera") ||
                           Flat(RM::holePos, FlashFrom(drone.Owner())) < NEAR_ENOUGH;
                });
            if (!daze.GetIsStunned() && Holds("Camera"))
                robot.Launch();
            robot.WaitUntil([&, start = Time::Now()] { return daze.GetIsStunned() || Time::Now() > start + 2; });
            continue;
        }
        robot.SteerBy(
            "PoliceDrone/Body", [](const SceneObject& body) { return WithY(body.Position(), 0); },
            [&] {
                return !daze.GetIsStunned() || daze.GetTimeStunned() > PRINT_TOO_LATE ||
                       (daze.GetTimeStunned() > PRINT_AFTER &&
                        Flat(RM::holePos, drone.Owner().Position()) < NEAR_ENOUGH);
            });
        if (daze.GetIsStunned() && daze.GetTimeStunned() <= PRINT_TOO_LATE)
            robot.Launch();
        robot.WaitUntil([&] { return done() || !daze.GetIsStunned(); });
    }
}

// The shoulder and the slip road by sweeping; then the cops go up to the balloon, the third bringing the drone, which
// the camera and a print bring down; its prisoner is the last cop, and the balloon that they sink is the rush.
const Route ROUTE("scn_freeway", [](Robot& robot) {
    for (const char* name : PRESS)
        robot.Avoid(name);
    for (const char* name : UP_IN_THE_AIR)
        robot.Avoid(name);
    for (const char* name : COPS)
        robot.Avoid(name);
    robot.SweepUntilShot(2);
    robot.SweepWhatFits();
    HangCops(robot, {"Cop1", "Cop2", "Cop3"});
    robot.WaitUntil([] { return Drone().GetState() == State::Hovering; });
    BringDownTheDrone(robot);
    HangCops(robot, {"Prisoner"});
    robot.WaitUntil([] { return Balloon()._hasBeenPulledDown; });
    for (const char* name : UP_IN_THE_AIR)
        robot.StopAvoiding(name);
    for (const char* name : PRESS)
        robot.StopAvoiding(name);
    robot.Swallow("Balloon");
});

} // namespace
