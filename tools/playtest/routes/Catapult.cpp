#include "core/RM.h"
#include "core/level/Game.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "levels/catapult/ReturnShaft.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"

#include <algorithm>

namespace {

constexpr float RETRY_SECONDS = 1;    ///< A throw has left the hole by then.
constexpr float LAUNCH_CLEARANCE = 5; ///< Nothing at rest above the hole as high as this lets it throw.

constexpr const char* SCENE = "scn_catapult";

/// Won, or already gone on from the level.
bool Won() {
    return Scenes::ActiveName() != SCENE || !RM::game || RM::game->win;
}

/// The hole whose board names the place that the thing came from: the one whose shaft takes it back.
Ref<ReturnShaft> ShaftFor(Ref<SceneObject> thing) {
    const Ref<FallState> fallState = thing ? thing->Get<FallState>() : nullptr;
    for (const Ref<ReturnShaft> shaft : World::FindAll<ReturnShaft>())
        if (fallState && shaft->Takes(*fallState))
            return shaft;
    return nullptr;
}

/// Whether the hole's middle stands in the daylight that comes down that shaft.
bool InTheDaylight(const SceneObject& spot) {
    constexpr float NEAR_ENOUGH = 0.45f, OF_THE_MOUTH = 0.3f;
    const float mouth = RM::holeScale->GetTransformScale(); // Its radius.
    return Length(WithY(RM::holePos - Sight::MiddleOf(spot), 0)) < std::max(NEAR_ENOUGH, OF_THE_MOUTH * mouth);
}

/// Takes what is on top of the hole to the daylight of the hole that it came down, and throws it up; then waits until
/// it has gone home or come back down. Whatever the hole swallows on the way is on top instead, and is seen to first.
void ThrowHome(Robot& robot) {
    const Ref<SceneObject> thrown = RM::holeContents->GetTopObject();
    const Ref<ReturnShaft> shaft = ShaftFor(thrown);
    const Ref<SceneObject> spot = shaft->Owner().Parent()->FindChild("Spot");
    const auto onTop = [&] { return thrown && RM::holeContents->GetTopObject() == thrown; };
    robot.RestUnder(shaft->Owner().Parent()->Name() + "/Spot", [&] { return !onTop() || InTheDaylight(*spot); });
    const int before = shaft->GetReturned();
    // A press that does nothing is pressed again, as a player would.
    while (!Won() && onTop()) {
        robot.Launch();
        const float pressed = Time::UnscaledNow();
        robot.WaitUntil([&] { return Won() || !onTop() || Time::UnscaledNow() > pressed + RETRY_SECONDS; });
    }
    if (!thrown || RM::holeContents->Contains(thrown))
        return;
    // Held over the mouth for a moment, and then thrown; then home, or back down the hole, or at rest where it fell.
    const Rigidbody& body = *thrown->Get<FallState>()->GetRigidbody();
    robot.WaitUntil([&] { return Won() || !body.isKinematic; });
    robot.WaitUntil([&] {
        return Won() || shaft->GetReturned() > before || RM::holeContents->Contains(thrown) ||
               (Length(body.Velocity()) < 0.5f && thrown->Position().y < LAUNCH_CLEARANCE);
    });
}

// Each heap goes back up the hole that it came down, under whose daylight its things lie. Once nothing more fits, what
// the hole holds is thrown, each thing from the daylight of its own hole; the returns grow the hole, so more fits.
const Route ROUTE(SCENE, [](Robot& robot) {
    while (!Won()) {
        robot.SweepWhatFits();
        if (RM::holeContents->GetCount() == 0)
            robot.SweepUntil([] { return Won() || RM::holeContents->GetCount() > 0; });
        while (!Won() && ShaftFor(RM::holeContents->GetTopObject()))
            ThrowHome(robot);
    }
});

} // namespace
