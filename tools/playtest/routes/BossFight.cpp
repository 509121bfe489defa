#include "finale/boss/BossFight.h"
#include "core/RM.h"
#include "core/save/DataManager.h"
#include "finale/boss/BossBomb.h"
#include "finale/tornado/Tornado.h"
#include "finale/tornado/TornadoDestructable.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"

namespace {

using States = BossFight::States;

constexpr float RING_RADIUS = 3.8f;    ///< Of the run round the roundel, where no cement block lands.
constexpr float RING_SPEED = 3.3f;     ///< Radians a second: faster than the crosshair can follow.
constexpr float UNDER_THE_BOSS = 0.6f; ///< How near below its middle a throw goes up into it.
constexpr float THROW_SECONDS = 1.2f;  ///< For a thrown bomb to reach the drone.
constexpr float ROUND_FIT = 0.7f; ///< Of a bomb's width, the hole's size at which it drops in, with a little to spare.

/// The fight's director, while its scene is up.
Ref<BossFight> Fight() {
    const Ref<SceneObject> director = World::Find("Fight");
    return director ? director->Get<BossFight>() : nullptr;
}

States State() {
    const Ref<BossFight> fight = Fight();
    return fight ? fight->GetState().value_or(States::Hidden) : States::Hidden;
}

/// In these the boss takes no hit, so a throw would only be wasted.
bool WontTakeAHit() {
    const States state = State();
    return state == States::Hidden || state == States::Intro || state == States::Damaged || state == States::Upgrade ||
           state == States::Hacking || state == States::Explode || state == States::GameOver;
}

bool HoldsABomb() {
    const Ref<SceneObject> top = RM::holeContents->GetTopObject();
    return top && top->Get<BossBomb>();
}

/// A bomb that the hole can have: a ball drops in once the hole's size is 0.63 of its width, and the big ones are
/// left until it is.
bool IsABomb(const FallState& thing) {
    const Ref<BossBomb> bomb = thing.Owner().Get<BossBomb>();
    return bomb && !bomb->GetExploded() && !bomb->GetWasCollected() &&
           ROUND_FIT * thing.Owner().LocalScale().x < RM::holeScale->GetScale();
}

bool ABombLies() {
    return std::ranges::any_of(World::FindAll<BossBomb>(), [](const Ref<BossBomb>& bomb) {
        const Ref<FallState> thing = bomb->Owner().Get<FallState>();
        return thing && IsABomb(*thing) && Sight::IsInPlay(*thing);
    });
}

/// Runs round the roundel in the middle of the pen until the cement gun has fired: the crosshair trails the hole.
void DodgeTheBeam(Robot& robot) {
    const float phase = robot.Chance() * 2 * PI;
    const float way = robot.Chance() < 0.5f ? 1.0f : -1.0f;
    robot.SteerBy(
        "Roundel",
        [=](const SceneObject& roundel) {
            const float angle = phase + way * RING_SPEED * Time::Now();
            return roundel.Position() + Vector3(std::sin(angle), 0, std::cos(angle)) * RING_RADIUS;
        },
        [] { return State() != States::Cement; });
}

/// Gets under the drone and throws the bomb on top of the hole up into it.
void ThrowAtBoss(Robot& robot) {
    const auto under = [] {
        const Ref<SceneObject> boss = World::Find("Boss/Body");
        return boss && Length(WithY(RM::holePos - boss->Position(), 0)) < UNDER_THE_BOSS;
    };
    robot.SteerBy(
        "Boss/Body", [](const SceneObject& boss) { return WithY(boss.Position(), 0); },
        [&] { return under() || !HoldsABomb() || WontTakeAHit() || State() == States::Cement; });
    if (!under() || !HoldsABomb() || WontTakeAHit())
        return;
    robot.Launch();
    robot.WaitUntil([start = Time::Now()] { return Time::Now() > start + THROW_SECONDS; });
}

/// One step of the fight: dodge the cement, hack once the laptop is there, throw what the hole holds, or fetch a bomb.
void PlayARound(Robot& robot) {
    const States state = State();
    if (state == States::Cement)
        return DodgeTheBeam(robot);
    if (WontTakeAHit())
        return robot.SweepUntil([state] { return State() != state || ABombLies(); });
    // Once the drone is back with its bolts on, a hit only sends it round again: the laptop is the way on.
    if (World::Find("Hacker") && (state == States::Charge || state == States::Attack))
        return robot.Press("Hacker");
    if (HoldsABomb())
        return ThrowAtBoss(robot);
    if (ABombLies())
        return robot.SwallowAny(IsABomb, [state] { return HoldsABomb() || State() != state; });
    robot.SweepUntil([state] { return State() != state || ABombLies() || HoldsABomb(); });
}

bool TornadoBlows() {
    return RM::tornado && RM::tornado->GetActivated();
}

bool ARotorShows() {
    return std::ranges::any_of(World::FindAllWithTag("tornado"), [](const Ref<SceneObject>& rotor) {
        const Ref<FallState> thing = rotor->Get<FallState>();
        return thing && !thing->GetInHole() && Sight::IsInPlay(*thing);
    });
}

/// The nearest piece of the car park in sight that the tornado has yet to tear up. What is drawn of it is its parts.
Ref<TornadoDestructable> StillStanding() {
    Ref<TornadoDestructable> nearest;
    float distance = INFINITE;
    for (const Ref<TornadoDestructable>& piece : World::FindAll<TornadoDestructable>()) {
        if (piece->GetDestructed() || piece->destructedFallStates.empty() ||
            Sight::Look(piece->destructedFallStates.front()->Owner()) != Sight::Sighting::Seen)
            continue;
        if (const float away = Length(WithY(piece->Owner().Position() - RM::holePos, 0)); away < distance) {
            distance = away;
            nearest = piece;
        }
    }
    return nearest;
}

// Bombs swallowed from the tarmac go back up into the drone: three hits, then the upgrade and its two speeches. Once
// it is back, Tib's laptop hacks it, and its haywire ring of bombs goes back up too. It bursts into four rotors,
// whose tornado the hole then takes round the car park.
const Route ROUTE("scn_boss_fight", [](Robot& robot) {
    while (State() != States::Explode)
        PlayARound(robot);
    // The wreck lands all at once, and its hull can hide a rotor that lies behind it: then the hole takes what else it
    // can until the rotor shows.
    while (!TornadoBlows()) {
        if (ARotorShows())
            robot.SwallowAny([](const FallState& thing) { return thing.Owner().HasTag("tornado"); },
                             [] { return TornadoBlows() || !ARotorShows(); });
        else
            robot.SweepUntil([] { return TornadoBlows() || ARotorShows(); });
    }
    while (RM::tornado->GetActivated()) {
        const Ref<TornadoDestructable> piece = StillStanding();
        if (!piece) {
            robot.SweepUntil([] { return !RM::tornado->GetActivated() || StillStanding(); });
            continue;
        }
        // What is drawn of it is its parts.
        robot.Visit(piece->destructedFallStates.front()->Owner().Path(), [piece] {
            return !RM::tornado->GetActivated() || !piece || piece->GetDestructed() ||
                   Sight::Look(piece->destructedFallStates.front()->Owner()) != Sight::Sighting::Seen;
        });
    }
});

// A player who lets every attack land: the twelfth loses the fight, Tidy's shop shuts, and the fight starts again.
const Route LOSE("scn_boss_fight", "lose", [](Robot& robot) {
    const int fight = DataManager::GetCurrentDelivery();
    while (State() != States::GameOver) {
        const int hits = Fight()->GetTimesPlayerHit();
        robot.WaitUntil([hits] { return State() == States::GameOver || Fight()->GetTimesPlayerHit() != hits; });
        robot.TakeOver(); // Each attack that lands is the fight going on, though nothing is swallowed.
    }
    robot.WaitUntil([] { return Scenes::ActiveName() == "scn_boss_game_over"; });
    robot.WaitUntil([] { return Scenes::ActiveName() == "scn_boss_fight" && State() == States::Hidden; });
    if (DataManager::GetCurrentDelivery() != fight || !DataManager::GetHasSeenGameOverCutscene())
        throw Stall("Tidy's shop shut, but the save is not back on the fight.");
    robot.PressOnUntil(Sight::CanSteer);
});

} // namespace
