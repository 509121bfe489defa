#include "core/RM.h"
#include "levels/ranger/ChickenJumper.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

constexpr float CIRCLE_RADIUS = 1.4f, CIRCLE_LEAD_DEGREES = 45;
constexpr float RUN_UP = 3.5f, ARRIVED = 0.8f;

/// Or the meter has burst without it, and the station is in ruins.
Robot::Condition HenHasLeft(const std::string& contraption) {
    return [jumper = World::Find(contraption + "/Perch")->Get<ChickenJumper>()] {
        return jumper->GetHasJumped() || Robot::Shot() >= 3;
    };
}

/// Round and round it, the way that the arrows point.
void TwistSignpost(Robot& robot) {
    robot.SteerBy(
        "Signpost",
        [](const SceneObject& signpost) {
            const Vector3 post = signpost.Position();
            return post + Euler(0, CIRCLE_LEAD_DEGREES, 0) * Normalized(WithY(RM::holePos - post, 0)) * CIRCLE_RADIUS;
        },
        HenHasLeft("Signpost"));
}

void PressAlarm(Robot& robot) {
    robot.Visit("Alarm/Pole/Button", HenHasLeft("Alarm"));
}

/// To and fro through it, at full tilt.
void FlipSwing(Robot& robot) {
    float side = -1;
    robot.SteerBy(
        "Swing",
        [&](const SceneObject& swing) {
            const auto end = [&] { return swing.Position() + swing.Forward() * (side * RUN_UP); };
            if (Length(WithY(RM::holePos - end(), 0)) < ARRIVED)
                side = -side;
            return end();
        },
        HenHasLeft("Swing"));
}

const Route ROUTE("scn_ranger_station", [](Robot& robot) {
    robot.SweepUntilShot(2);
    robot.Swallow("Rattler");

    // The spots by the rock fright the station too, so the meter may burst before the hens are all out.
    std::vector gags{TwistSignpost, PressAlarm, FlipSwing};
    while (!gags.empty() && Robot::Shot() < 3) {
        const auto next = gags.begin() + RoundToInt(robot.Chance() * static_cast<float>(gags.size() - 1));
        (*next)(robot);
        gags.erase(next);
    }
    robot.WaitUntil([] { return Robot::Shot() == 3; });
});

} // namespace
