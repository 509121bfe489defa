#include "levels/soup/SoupTrigger.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"

namespace {

/// The bird has liked a soup, maybe while the robot was already at the next.
bool IsServed() {
    return Robot::Shot() != 0;
}

bool PotIsFull() {
    const Ref<SceneObject> pot = World::Find("Kettle");
    return pot && pot->Get<SoupTrigger>()->hasContents;
}

bool IsPouring(const std::string& shaker) {
    const Ref<SceneObject> stream = World::Find(shaker + "/Stream");
    return stream && stream->Get<ParticleSystem>()->IsPlaying();
}

/// Out from under the shaker towards the yard, passing under no other, until it has stopped.
void StepBack(Robot& robot, const std::string& shaker) {
    robot.SteerBy(
        shaker + " Spot", [](const SceneObject& spot) { return spot.Position() - Vec3::FORWARD * 3.0f; },
        [shaker] { return IsServed() || !IsPouring(shaker); });
}

/// Under the shaker until it pours, as its stream shows. A shaker shakes once each time it tips, so one that still
/// pours from before is left to right itself first.
void Season(Robot& robot, const std::string& shaker) {
    if (IsPouring(shaker))
        StepBack(robot, shaker);
    robot.Visit(shaker + " Spot", [shaker] { return !Sight::HoleHasWater() || IsServed() || IsPouring(shaker); });
}

/// One try at a soup that the bird likes: the cord, broth from the pot, salt and pepper, then her saucer. Some players
/// make the cook's secret recipe, two salt and three pepper, going from left to right so as to pass under no shaker
/// on the way to another: `secretChance` of them, from 0 to 1.
void CookAndServe(Robot& robot, float secretChance) {
    if (robot.Chance() < 0.5f)
        robot.SweepWhatFits();
    if (!PotIsFull() && !Sight::HoleHasWater())
        robot.Visit("Handle", [] { return PotIsFull() || Sight::HoleHasWater() || IsServed(); });
    if (!Sight::HoleHasWater())
        robot.Visit("Pot Spot", [] { return Sight::HoleHasWater() || IsServed(); });

    Season(robot, "Salt");
    Season(robot, "Pepper");
    if (robot.Chance() < secretChance) {
        Season(robot, "Salt");
        Season(robot, "Pepper");
        Season(robot, "Pepper");
    }
    if (Sight::HoleHasWater())
        robot.Visit("Painted Saucer", [] { return !Sight::HoleHasWater(); });
    // The bird judges as she straightens up, and spits or moves the camera on.
    robot.SweepFor(4);
}

const Route ROUTE("scn_soup_kitchen", [](Robot& robot) {
    while (!IsServed())
        CookAndServe(robot, 0.3f);
    robot.SweepUntilShot(2);
});

const Route SECRET(
    "scn_soup_kitchen", "secret",
    [](Robot& robot) {
        while (!IsServed())
            CookAndServe(robot, 1);
        robot.SweepUntilShot(2);
    },
    Route::Ending::Won);

} // namespace
