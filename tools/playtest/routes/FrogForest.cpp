#include "core/RM.h"
#include "hole/HoleContents.h"
#include "platform/physics/joints/Joint.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"
#include "presentation/camera/CameraManager.h"
#include "props/water/WaterVolume.h"

namespace {

/// Small enough to throw from the hole as it is at the glade.
constexpr std::array THROWABLES{"Boots", "TealBoots", "Umbrella", "TealUmbrella", "RainGauge"};

bool IsUnder(const char* name) {
    const Ref<SceneObject> object = World::Find(name);
    return object && Distance(WithY(object->Position(), 0), WithY(RM::holePos, 0)) < 0.4f;
}

Vector3 Below(const SceneObject& object) {
    return WithY(object.Position(), 0);
}

bool HasRained() {
    return !World::FindAll<WaterVolume>().empty();
}

bool DeckIsDown() {
    return World::Find("Hut/Deck")->Position().y < 0.1f;
}

bool CloudIsFree() {
    const Ref<SceneObject> cloud = World::Find("Glade/TetheredCloud");
    return !cloud || !cloud->Get<Joint>();
}

/// Launches, and waits until `done` or for a while. With the keys or a pad the launch is a press at the cursor, which
/// rides along with the hole: where it rests on a button, such as the pause button, that takes the press instead.
void LaunchUntil(Robot& robot, const std::function<bool()>& done, float seconds) {
    robot.Launch();
    const float launched = Time::Now();
    robot.WaitUntil([&] { return done() || Time::Now() > launched + seconds; });
}

/// Throws whatever the hole holds up into the rain cloud, until it has rained.
void MakeItRain(Robot& robot) {
    while (!HasRained()) {
        if (RM::holeContents->GetCount() == 0)
            for (const char* name : THROWABLES)
                if (World::Find(name)) {
                    robot.Swallow(name);
                    break;
                }
        robot.SteerBy("Raincloud", Below, [] { return IsUnder("Raincloud"); });
        LaunchUntil(robot, HasRained, 1.5f);
    }
}

/// Visits a puddle until the hole has drunk it.
void Drink(Robot& robot) {
    const Ref<SceneObject> puddle = World::FindAll<WaterVolume>().front()->Owner();
    robot.Visit(puddle->Name(), [puddle] { return !puddle || Sight::HoleHasWater(); });
}

/// Drinks a puddle, and jets it at the tethered cloud, until the cloud breaks loose.
void SprayTheCloud(Robot& robot) {
    while (!CloudIsFree()) {
        const std::vector<Ref<WaterVolume>> puddles = World::FindAll<WaterVolume>();
        if (!Sight::HoleHasWater()) {
            if (puddles.empty())
                MakeItRain(robot);
            Drink(robot);
            continue;
        }
        robot.SteerBy("Glade/TetheredCloud", Below, [] { return IsUnder("Glade/TetheredCloud"); });
        LaunchUntil(
            robot, [] { return CloudIsFree() || !Sight::HoleHasWater(); }, 3);
        const float jetted = Time::Now();
        robot.WaitUntil([jetted] { return CloudIsFree() || Time::Now() > jetted + 1.2f; });
    }
}

/// Each puddle still lying about holds something that the win waits for.
void DrinkWhatIsLeft(Robot& robot) {
    while (!World::FindAll<WaterVolume>().empty()) {
        if (Sight::HoleHasWater())
            LaunchUntil(
                robot, [] { return !Sight::HoleHasWater(); }, 3);
        Drink(robot);
    }
}

// Rain, then the jet, bring the tethered cloud down; the knocker brings the hut down from the clouds.
const Route ROUTE("scn_frog_forest", [](Robot& robot) {
    robot.SweepUntilShot(1);

    robot.Avoid("TetheredCloud");
    if (robot.Chance() < 0.5f)
        robot.SweepFor(8);
    MakeItRain(robot);
    SprayTheCloud(robot);
    robot.StopAvoiding("TetheredCloud");
    robot.SweepUntilShot(2);

    robot.WaitUntil([] { return !RM::cameraManager->GetMoving(); });
    while (!DeckIsDown()) {
        robot.Press("HutKnocker");
        const float knocked = Time::Now();
        robot.WaitUntil([knocked] { return DeckIsDown() || Time::Now() > knocked + 4; });
    }
    DrinkWhatIsLeft(robot);
});

} // namespace
