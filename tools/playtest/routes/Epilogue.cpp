#include "finale/drone/BigCityBalloonController.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

/// The drone's body, while there is one.
Vector3 DroneAt() {
    const Ref<SceneObject> body = World::Find("Drone/Body");
    return body ? body->Position() : Vec3::ZERO;
}

// Up the high street and through the frittle's hole, past every block of the credits to the town hall, then over it to
// the airship that Otis gave away, which is watched as it drifts off; and down.
const Route ROUTE("scn_epilogue", [](Robot& robot) {
    const auto hole = [] { return World::Find("Frittle/Hole")->Position(); };
    // Low along the street first, where the credits are read, and up for the hole once its ring is near.
    robot.FlyBy(
        "Frittle",
        [&](const SceneObject& frittle) { return WithY(hole() - Vector3(0, 0, 14), frittle.Position().y + 6); },
        [&] { return DroneAt().z > hole().z - 16; });
    robot.FlyBy(
        "Frittle", [&](const SceneObject&) { return hole() + Vector3(0, 0, 14); },
        [&] { return DroneAt().z > hole().z + 11; });
    robot.FlyBy(
        "TownHall", [](const SceneObject& hall) { return hall.Position() + Vector3(0, 6, -12); },
        [] { return DroneAt().z > World::Find("TownHall")->Position().z - 14; });
    // The hall has walls: up over its roof first, then down the far side to where the airship hides.
    robot.FlyBy(
        "TownHall", [](const SceneObject& hall) { return hall.Position() + Vector3(0, 13, -5); },
        [] { return DroneAt().y > World::Find("TownHall")->Position().y + 11.5f; });
    robot.FlyBy(
        "TownHall", [](const SceneObject& hall) { return hall.Position() + Vector3(0, 12, 7); },
        [] { return World::Find<BigCityBalloonController>()->_moving; });
    // It is watched as it goes.
    robot.WaitUntil([] { return !World::Find<BigCityBalloonController>()->_moving; });
    robot.Land();
});

} // namespace
