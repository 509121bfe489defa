#include "levels/garden/CatHouse.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

bool IsCatHouseOpen() {
    const Ref<SceneObject> door = World::Find("Conservatory/Door");
    return !World::Find("Rex") || (door && door->Get<CatHouse>()->glassIsBroken);
}

bool HasThrownItsTreasure() {
    const Ref<SceneObject> clock = World::Find("House/Treasure/Clock");
    return !clock || !clock->Get<Rigidbody>()->isKinematic;
}

// The tap waters the tomatoes and the golfer knocks the ball off the sundial. The dog, which follows the hole, is led
// to its kennel's door for the star, and then through the cat's glass door. Once the terrace's statues are in, a press
// on the golf mat sends its camera up to photograph the house, which throws out what it was hiding.
const Route ROUTE("scn_gecko_garden", [](Robot& robot) {
    robot.Press("Tap/Post");
    robot.Press("Golfer");
    robot.SweepUntilShot(1);
    robot.Visit("Doormat", [] { return !World::Find("Doorstep"); });
    robot.Swallow("Star");
    // The cat's house is not needed to win: a dog that has wandered off is given up on.
    robot.Visit("Conservatory", [start = Time::Now()] { return IsCatHouseOpen() || Time::Now() > start + 25; });
    robot.SweepUntilShot(3);
    // Like everything else, the camera on the tee is held while the shot eases in, and a press then is lost.
    for (int tries = 0; tries < 3 && !HasThrownItsTreasure(); ++tries) {
        robot.Press("Golf/Tee");
        robot.WaitUntil([start = Time::Now()] { return HasThrownItsTreasure() || Time::Now() > start + 2; });
    }
});

} // namespace
