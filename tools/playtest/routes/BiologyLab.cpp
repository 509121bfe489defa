#include "finale/headquarters/BunnyHabitat.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

/// From under the middle of the habitat, where its trapdoor is, until the trapdoor gives.
void OpenTrapdoor(Robot& robot) {
    const Ref<BunnyHabitat> habitat = World::Find("Habitat")->Get<BunnyHabitat>();
    robot.RestUnder("Habitat", [habitat] { return habitat->GetHingeBroken(); });
}

void PickLock(Robot& robot) {
    robot.Swallow("Padlock");
}

// The snake's tank goes with the glassware. In the pens the two animals go free in either order, and the second moves
// the camera on to the freezers.
const Route ROUTE("scn_biology_lab", [](Robot& robot) {
    robot.SweepUntilShot(1);
    std::vector gags{OpenTrapdoor, PickLock};
    if (robot.Chance() < 0.5f)
        std::ranges::reverse(gags);
    for (const auto& gag : gags)
        gag(robot);
    robot.SweepUntilShot(2);
});

} // namespace
