#include "core/RM.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "levels/waterpark/LogFlumeManager.h"
#include "levels/waterpark/WaterBalloonDispenser.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"

namespace {

constexpr float JET_SECONDS = 1.2f;
constexpr float THROW_SECONDS = 2.5f;
constexpr float UNDER_THE_FUNNEL = 0.45f;
constexpr float IN_THE_JET = 0.8f; ///< Of the hole's radius: the jet, which grows with it, is a little wider.

/// Whether the hole's middle is under what is drawn of that object.
bool Under(const std::string& name, float nearEnough) {
    const Ref<SceneObject> object = World::Find(name);
    return object && Length(WithY(RM::holePos - Sight::MiddleOf(*object), 0)) < nearEnough;
}

/// Throws whatever is on top of the hole up into the pump's funnel, for a balloon.
void FeedThePump(Robot& robot) {
    if (!RM::holeContents->GetTopObject())
        robot.SweepFor(2);
    robot.RestUnder("Pump/Funnel", [] { return Under("Pump/Funnel", UNDER_THE_FUNNEL); });
    robot.Launch();
    robot.WaitUntil([start = Time::Now()] { return Time::Now() > start + THROW_SECONDS; });
}

/// Fills up, wherever there is water, and jets from under `target` until `done`.
void JetUntil(Robot& robot, const char* target, const Robot::Condition& done) {
    while (!done()) {
        if (!Sight::HoleHasWater()) {
            if (const Ref<SceneObject> pool = Sight::PoolThatFillsTheHole())
                robot.Visit(pool->Path(), [&] { return Sight::HoleHasWater() || done(); });
            else
                FeedThePump(robot);
            continue;
        }
        robot.RestUnder(target,
                        [&] { return done() || Under(target, IN_THE_JET * RM::holeScale->GetTransformScale()); });
        if (done())
            return;
        robot.Launch();
        robot.WaitUntil([&, start = Time::Now()] { return done() || Time::Now() > start + JET_SECONDS; });
    }
}

// Balloons from the pump fill the hole for each jet: the flume's wheel, then its broken piece, until the log is thrown.
// The log frees the pump, which the hole knocks open for pools that never run dry; they serve the bath house's mill
// and then the big wheel, which flies into the castle.
const Route ROUTE("scn_water_park", [](Robot& robot) {
    using State = LogFlumeManager::LogFlumeState;
    const LogFlumeManager& flume = *World::Find("Flume")->Get<LogFlumeManager>();
    robot.SweepFor(robot.Chance() * 10);
    JetUntil(robot, "Flume/Wheel/Mill",
             [&] { return flume.currentState != State::Initial && flume.currentState != State::Chain; });
    JetUntil(robot, "Flume/Piece", [] { return Robot::Shot() >= 1; });
    robot.Swallow("Flume/Log");
    const WaterBalloonDispenser& pump = *World::Find("Pump/Funnel")->Get<WaterBalloonDispenser>();
    robot.Visit("Pump", [&] { return pump.GetIsBroken(); });
    robot.Swallow("Pump");
    if (robot.Chance() < 0.5f)
        robot.SweepWhatFits();
    JetUntil(robot, "Mill/Wheel", [] { return Robot::Shot() >= 2; });
    JetUntil(robot, "BigWheel/Mill", [] { return Robot::Shot() >= 3; });
});

} // namespace
