#include "levels/barn/ChickenBarn.h"
#include "core/RM.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"

#include <algorithm>
#include <array>

namespace {

constexpr float RETRY_SECONDS = 1;      ///< A throw has left the hole by then.
constexpr float EGG_FLIGHT_SECONDS = 4; ///< Up from the hole and down again.
constexpr float STEP_ASIDE_SECONDS = 0.5f;

/// Whether the hole's middle is under what is drawn of that mark, near enough for a throw to go up past it.
bool UnderMark(const char* mark) {
    constexpr float NEAR_ENOUGH = 0.45f, OF_THE_MOUTH = 0.3f;
    const Ref<SceneObject> object = World::Find(mark);
    if (!object)
        return false;
    const Vector3 middle = Sight::MiddleOf(*object);
    const float mouth = RM::holeScale->GetTransformScale(); // Its radius.
    return Length(WithY(RM::holePos - middle, 0)) < std::max(NEAR_ENOUGH, OF_THE_MOUTH * mouth);
}

Ref<SceneObject> TopOfHole() {
    return RM::holeContents->GetTopObject();
}

/// Throws what is on top of the hole up past `mark`, and waits for it to come down or for `done`.
void ThrowUp(Robot& robot, const char* mark, const Robot::Condition& done) {
    robot.RestUnder(mark, [&] { return done() || UnderMark(mark); });
    const Ref<SceneObject> thrown = TopOfHole();
    if (done() || !thrown)
        return;
    const Ref<FallState> fallState = thrown->Get<FallState>();
    // Out of the hole and up; then taken, eaten, down the hole again, or on the ground and at rest.
    const auto gone = [&] { return done() || !thrown || !thrown->IsActive(); };
    const auto height = [&] { return thrown->Position().y; };
    const auto flying = [&] { return !RM::holeContents->Contains(thrown) && (height() > 2 || height() < -1); };
    // A press that does nothing is pressed again, as a player would.
    while (!gone() && RM::holeContents->Contains(thrown)) {
        robot.Launch();
        const float pressed = Time::UnscaledNow();
        robot.WaitUntil([&] { return gone() || flying() || Time::UnscaledNow() > pressed + RETRY_SECONDS; });
    }
    robot.WaitUntil([&] { return gone() || flying(); });
    robot.WaitUntil([&] {
        return gone() || height() < -1 ||
               (height() < 1 && !fallState->GetInHole() && Length(fallState->GetRigidbody()->Velocity()) < 0.5f);
    });
}

/// Picks up that creature or sack whenever it is not in the hole, and throws it until `done`.
void Throw(Robot& robot, const char* what, const char* mark, const Robot::Condition& done) {
    while (!done()) {
        robot.Swallow(what);
        ThrowUp(robot, mark, done);
    }
}

/// On the ground or in the hole, and not yet eaten.
bool IsAbout(const char* name) {
    const Ref<SceneObject> object = World::Find(name);
    return object && (object->Position().y > -1 || RM::holeContents->Contains(object));
}

bool LeverIsDown() {
    const ChickenBarn& barn = *World::Find("Barn/Hoist")->Get<ChickenBarn>();
    return barn.currentTimeBetweenEgg == barn.timeBetweenEggMax;
}

bool HoldsAnEgg() {
    const Ref<SceneObject> top = TopOfHole();
    return top && top->HasTag("egg");
}

/// How far the hole's middle is from under what is drawn of the egg lever.
float FromEggLever() {
    const Ref<SceneObject> lever = World::Find("Barn/EggLever");
    return lever ? Length(WithY(RM::holePos - Sight::MiddleOf(*lever), 0)) : INFINITE;
}

/// Throws the eggs that the hatch shoots straight up, one at a time, until that many have come down and smashed. Only
/// one egg at a time is whole enough to throw, and the next comes once it has broken.
void SmashEggs(Robot& robot, int eggs) {
    // An egg thrown up from under the egg lever hits it, and then the hatch lays none that can be thrown: a player
    // who is out to smash them learns to throw from further off.
    constexpr float CLEAR_OF_LEVER = 2.6f;
    const auto clearOfLever = [] { return FromEggLever() > CLEAR_OF_LEVER; };
    const auto awayFromLever = [](const SceneObject& lever) {
        const Vector3 under = WithY(Sight::MiddleOf(lever), 0), away = WithY(RM::holePos, 0) - under;
        return under + (Length(away) > 0.01f ? Normalized(away) : Vec3::BACK) * (CLEAR_OF_LEVER * 1.3f);
    };
    for (int smashed = 0; smashed < eggs;) {
        robot.SwallowAny([](const FallState& thing) { return thing.Owner().HasTag("egg"); }, HoldsAnEgg);
        const Ref<SceneObject> egg = TopOfHole();
        if (egg && !clearOfLever())
            robot.SteerBy("Barn/EggLever", awayFromLever, clearOfLever);
        // A throw that something overhead holds back is tried again from a step further on.
        while (egg && RM::holeContents->Contains(egg)) {
            robot.Launch();
            robot.WaitUntil([&, pressed = Time::UnscaledNow()] {
                return !RM::holeContents->Contains(egg) || Time::UnscaledNow() > pressed + RETRY_SECONDS;
            });
            if (RM::holeContents->Contains(egg))
                robot.StepAside(STEP_ASIDE_SECONDS);
        }
        robot.StepAside(STEP_ASIDE_SECONDS);
        // A broken egg goes back to the hatch; one that lands whole lies there to be taken again.
        robot.WaitUntil([&, thrown = Time::UnscaledNow()] {
            return !egg || !egg->IsActive() || Time::UnscaledNow() > thrown + EGG_FLIGHT_SECONDS;
        });
        if (!egg || !egg->IsActive()) {
            ++smashed;
            robot.TakeOver(); // Each egg that smashes is a step on.
        }
    }
}

// Each gag is a throw from under what it is aimed at: a hen into the hoist's basket, the egg that may be caught at the
// egg lever's target, a hen up the lift coop's ramp into its doorway, and each sack of feed into the big coop's funnel.
// Some players stay to smash `eggs` of the eggs on the way.
void Play(Robot& robot, int eggs) {
    if (robot.Chance() < 0.5f)
        robot.SweepFor(6);
    Throw(robot, "Henny", "Barn/Basket", [] { return Robot::Shot() >= 1; });
    SmashEggs(robot, eggs);

    while (!LeverIsDown()) {
        robot.SweepUntil([] {
            const Ref<SceneObject> top = TopOfHole();
            return LeverIsDown() || (top && top->HasTag("egg"));
        });
        ThrowUp(robot, "Barn/EggLever", LeverIsDown);
    }

    // The coop takes her out of play as she goes in, and moves the camera on once its door is shut.
    Throw(robot, "Biddy", "Lift/Ramp", [] { return Robot::Shot() >= 2 || !World::Find("Biddy"); });
    robot.WaitUntil([] { return Robot::Shot() >= 2; });
    constexpr std::array SACKS{"Feed A", "Feed B", "Feed C"};
    const auto fed = [] { return Robot::Shot() >= 3; };
    const auto anyAbout = [&] { return std::ranges::any_of(SACKS, IsAbout); };
    while (!fed()) {
        for (const char* sack : SACKS)
            if (IsAbout(sack))
                Throw(robot, sack, "BigCoop/Chute", [&] { return fed() || !IsAbout(sack); });
        robot.SweepUntil([&] { return fed() || anyAbout(); });
    }
    // The rooster is let out a few seconds after the coop wakes; then whatever fits finishes the farm.
    robot.WaitUntil([] { return bool(World::Find("Rooster")); });
}

const Route ROUTE("scn_chicken_barn", [](Robot& robot) { Play(robot, 0); });
const Route EGGS(
    "scn_chicken_barn", "eggs", [](Robot& robot) { Play(robot, 3 * 12); }, Route::Ending::Won);

} // namespace
