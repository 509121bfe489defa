/*
 * Tests the water park's pieces one by one, from a single balloon to the whole park's collapse. A
 * piece is mostly driven through the hole, with SquirtAt sending a jet at a spot, and then watched
 * through its own state, its particles and sounds and the camera's index. The tests that run at
 * two rates check values along the way and not only the end, since a long step may jump over
 * several thresholds at once. Other tests leave parts out and expect a message and a piece that
 * still carries on.
 */
#include "core/Layer.h"
#include "core/RM.h"
#include "hole/HoleScale.h"
#include "hole/launch/AbilitiesManager.h"
#include "levels/waterpark/LogFlumeManager.h"
#include "levels/waterpark/LogFlumeTrackPiece.h"
#include "levels/waterpark/WaterBalloon.h"
#include "levels/waterpark/WaterBalloonDispenser.h"
#include "levels/waterpark/WaterParkManager.h"
#include "levels/waterpark/WaterWheel.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/geometry/Spline.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/joints/HingeJoint.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "props/photos/PolaroidCamera.h"
#include "props/water/WaterVolume.h"
#include "support/LevelTest.h"
#include "support/TwoRateLevelTest.h"

namespace {

using WaterBalloons = LevelTest;

// A spring would count as well, so this suits only levels that have none.
int Puddles() {
    return static_cast<int>(World::FindAll<WaterVolume>().size());
}

TEST_F(WaterBalloons, AnArmedBalloonBurstsOnlyOnAHardLandingOnTheGroundOrACatcher) {
    // The defaults describe a balloon that should not burst, with a break force of 2, so each row
    // names only what sets it apart.
    struct Case {
        const char* what;
        Vector3 from;
        float breakForce = 2;
        bool dontBreak = false;
        bool bursts = false;
        bool inTheHole = false; ///< Falling, where only the rim stops it.
    };
    // The shelves lie at a height of 2 and their balloons start at 14, so the fall is 12, the same
    // as the long fall to the ground. Only the surface differs. The short drop starts at 3 in the
    // same place, so there only the time in the air differs.
    const Case cases[] = {
        {"a long fall to the ground, armed after 1.6 s", {2, 12, 4}, 2, false, true},
        {"a drop that lands before it is armed", {2, 3, 4}},
        {"a landing softer than its break force", {2, 12, 4}, 1e6f},
        {"a long fall onto a catcher", {-3, 14, 4}, 2, false, true},
        {"a long fall onto any other shelf", {5, 14, 4}},
        {"a long fall onto the hole's rim", {9, 14, 4}, 2, false, true, true},
        {"a balloon that is told not to break", {2, 12, 4}, 2, true},
    };
    // Each case loads the level anew, so no puddle or splash is left over from the one before.
    for (const Case& test : cases) {
        LoadLevel(R"(
            - {use: Water/Effects}
            - {name: Catcher, at: [-3, 2, 4], BoxCollider: {size: [2, 0.2, 2]}}
            - {name: Shelf, at: [5, 2, 4], BoxCollider: {size: [2, 0.2, 2]}}
            - {name: Rim, at: [9, 2, 4], layer: Hole, BoxCollider: {size: [2, 0.2, 2]}})");
        SceneObject& copy = World::Instantiate(Content::Template("Water/Balloon"), test.from, Quaternion{});
        // The fields are set before any time passes, so the balloon falls with the case's values
        // from its first step.
        copy.Get<WaterBalloon>()->breakForce = test.breakForce;
        copy.Get<WaterBalloon>()->debugDontBreak = test.dontBreak;
        if (test.inTheHole)
            copy.SetLayer(Layer::Fall);
        const Ref<SceneObject> balloon = copy;
        // A burst balloon is gone and can no longer be asked where it was, so its lowest height is
        // noted while it still exists.
        float lowest = test.from.y;
        const bool burst = RunUntil(
            [&] {
                if (balloon)
                    lowest = std::min(lowest, balloon->Position().y);
                return !balloon;
            },
            3);
        // False means that three seconds went by with the balloon whole.
        EXPECT_EQ(burst, test.bursts) << test.what;
        EXPECT_EQ(Puddles(), test.bursts ? 1 : 0) << test.what;
        // Without a burst there is no pop, puddle or splash to look at.
        if (!burst)
            continue;
        EXPECT_TRUE(Audio::IsPlaying("Water Balloon Pop")) << test.what;
        // A balloon that bursts on the catcher at a height of 2 still leaves its puddle at 0,
        // straight below where it started.
        const Vector3 puddle = World::FindAll<WaterVolume>().front()->Owner().Position();
        EXPECT_LT(Distance(puddle, WithY(test.from, 0)), 0.3f) << test.what << ": the puddle lies on the ground below";
        ASSERT_TRUE(RM::waterSplashParticles) << test.what;
        EXPECT_TRUE(RM::waterSplashParticles->IsPlaying()) << test.what;
        EXPECT_LT(Distance(RM::waterSplashParticles->Owner().Position(), WithY(test.from, lowest)), 0.5f)
            << test.what << ": the splash is where it burst";
    }
}

// The aliases LogFlume and WaterPark further down reuse this class. TEST_P names a suite by the
// word written in it, so each alias needs its own AT_BOTH_RATES.
class WaterWheels : public TwoRateLevelTest {};
AT_BOTH_RATES(WaterWheels);

// The text ends without a line break, so anything appended to it has to start with one.
constexpr std::string_view HOUSE = R"(
- {use: Test/WaterHouse, at: [2, 0, 3], WaterWheel: {chimneyObjects: [Sock, Boot, Hat], doorObjects: [Chair, Lamp]}}
- {use: Test/Cube, name: Sock, at: [-6, 0, 8]}
- {use: Test/Cube, name: Boot, at: [-6, 0, 8]}
- {use: Test/Cube, name: Hat, at: [-6, 0, 8]}
- {use: Test/Ball, name: Chair, at: [-6, 0, 8]}
- {use: Test/Ball, name: Lamp, at: [-6, 0, 8]})";

TEST_P(WaterWheels, TheJetFillsTheWindowEmptiesTheChimneyAndBurstsTheDoor) {
    LoadWetLevel(HOUSE);
    const WaterWheel& house = Named<WaterWheel>("WaterHouse");
    for (const char* hidden : {"Sock", "Boot", "Hat", "Chair", "Lamp"})
        EXPECT_FALSE(IsOn(hidden)) << hidden;

    // With three in the chimney, one leaves as the wheel passes a quarter, a half and three quarters.
    const auto watch = [&] {
        const float completion = house.GetCompletion();
        // The comparisons are strict. At 0.6 the quarter and the half are passed, so two are due
        // and the hat must still be inside.
        const int due = (completion > 0.25f) + (completion > 0.5f) + (completion > 0.75f);
        // The order follows chimneyObjects, so k is both the place in the list and the turn to
        // leave.
        const bool thrown[] = {IsOn("Sock"), IsOn("Boot"), IsOn("Hat")};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(thrown[k], house.GetComplete() || k < due) << k << " at " << completion;
        // The window serves as a gauge, its height scale being the completion itself.
        EXPECT_NEAR(Named("WaterHouse/Window").LocalScale().y, completion, 1e-5f);
    };
    SquirtAt({2, 0, 3});
    Watch(1.5f, watch);
    const float firstJet = house.GetCompletion();
    EXPECT_GT(firstJet, 0.1f);
    // One jet must not finish the wheel, or the dry spell below would have nothing left to show.
    ASSERT_LT(firstJet, 1);

    // Turned while the hole is away, it gains nothing, and loses nothing.
    SteerTo({-5, 0, -2});
    // The wheel may still be turning from the jet, so the value to compare with is taken only
    // after a wait.
    RunFor(1.2f);
    const float dry = house.GetCompletion();
    // The wheel is spun by hand about its own axle, so it really turns while no water drives it.
    Named<Rigidbody>("WaterHouse/Wheel").SetAngularVelocity(Named("WaterHouse/Wheel").Right() * 6.0f);
    RunFor(1);
    // An exact match is right, as nothing at all may be added or taken away.
    EXPECT_EQ(house.GetCompletion(), dry);

    // The number of jets needed may differ with the rate. Up to six are allowed, and the ASSERT
    // after the loop catches a wheel that is still not done.
    for (int jet = 0; jet < 6 && !house.GetComplete(); ++jet) {
        SquirtAt({2, 0, 3});
        Watch(1.5f, watch);
    }
    ASSERT_TRUE(house.GetComplete());
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);

    // The door does not open on completion but some time after it, and the chair is the first
    // thing out.
    ASSERT_TRUE(RunUntil([] { return IsOn("Chair"); }, 2.5f));
    EXPECT_FALSE(Named("WaterHouse/Wheel").Get<HingeJoint>()) << "torn off";
    EXPECT_TRUE(Named<ParticleSystem>("WaterHouse/Gush").IsPlaying());
    const float doorOpened = Time::Now();
    ASSERT_TRUE(RunUntil([] { return IsOn("Lamp"); }, 1));
    // The things behind the door leave one by one, 0.3 seconds apart.
    EXPECT_NEAR(Time::Now() - doorOpened, 0.3f, 0.05f);
    RunFor(1.5f);
    EXPECT_NEAR(Named("WaterHouse/Door").EulerAngles().y, 50, 1);
    // The house stands at z = 3, so a z below 0.8 means that the thing was thrown well out in
    // front of it.
    for (const char* thing : {"Chair", "Lamp"})
        EXPECT_LT(At(thing).z, 0.8f) << thing << " came out of the door";
    EXPECT_LT(Named("WaterHouse/Window").LocalScale().y, 0.1f) << "drained";
}

// So light a wheel is done within the first step that counts, whatever the frame rate.
TEST_P(WaterWheels, AWheelThatCompletesAtOneGoStillEmptiesItsChimney) {
    LoadWetLevel(
        std::string(HOUSE) +
        "\n- {use: Test/WaterHouse, name: Quick, at: [-3, 0, 3], WaterWheel: "
        "{maxRotation: 0.0001, wheelRotTorque: 5000, chimneyObjects: [Pin, Cup]}}\n- {use: Test/Cube, name: Pin}"
        "\n- {use: Test/Cube, name: Cup}");
    SquirtAt({-3, 0, 3});
    ASSERT_TRUE(Named<WaterWheel>("Quick").GetComplete());
    // A quarter, a half and the rest are all passed in one step here, and still neither thing may
    // stay behind.
    EXPECT_TRUE(IsOn("Pin"));
    EXPECT_TRUE(IsOn("Cup"));
}

TEST_P(WaterWheels, AHouseWithoutItsWheelSaysSoAndOneWithoutItsLaunchPointsThrowsFromItself) {
    LoadWetLevel(std::string(HOUSE) +
                 "\n- {use: Test/WaterHouse, name: Wheelless, at: [-3, 0, -3], WaterWheel: {wheel: none}}"
                 "\n- {use: Test/WaterHouse, name: Bare, at: [-3, 0, 3], WaterWheel: "
                 "{maxRotation: 0.0001, chimneyObjects: [Pin], doorObjects: [Cup], "
                 "chimneyLaunchPoint: none, doorLaunchPoint: none}}"
                 "\n- {use: Test/Cube, name: Pin}\n- {use: Test/Cube, name: Cup}");
    // Both messages come from loading alone, before the hole has done anything.
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("needs its wheel"),
                                                     testing::HasSubstr("throws what it keeps from where it stands")}));
    SquirtAt({-3, 0, 3});
    ASSERT_TRUE(Named<WaterWheel>("Bare").GetComplete());
    EXPECT_TRUE(IsOn("Pin"));
    ASSERT_TRUE(RunUntil([] { return IsOn("Cup"); }, 3));
    // The cup has no launch point and no place of its own in the level, so being within 3 of the
    // house shows that it was thrown from there.
    EXPECT_LT(Distance(WithY(At("Cup"), 0), Vector3(-3, 0, 3)), 3) << "out of the house itself";
}

using BalloonDispenser = LevelTest;

TEST_F(BalloonDispenser, TheHopperSendsOutBalloonsUpToFiveAndTheFreedMachineBreaksIntoPools) {
    // The machine sends out copies of Sturdy, which is told not to break, so the count goes down
    // only when the test destroys a balloon. The log is what holds the machine in place.
    LoadLevel(R"(
        - {use: Water/Effects}
        - {use: Water/Balloon, name: Sturdy, active: false, WaterBalloon: {debugDontBreak: true}}
        - use: Test/BalloonDispenser
          at: [3, 0, 5]
          change: {Hopper: {WaterBalloonDispenser: {balloonPrefab: Sturdy, log: Log}}}
        - {use: Test/Cube, name: Log, at: [-4, 0, 0]})",
              1.5f);
    WaterBalloonDispenser& machine = Named<WaterBalloonDispenser>("Hopper");
    const auto hatchY = [] { return Named("Hatch").LocalPosition().y; };
    // A cube falls into the hopper from just above it. It is destroyed after 0.6 seconds so that
    // the cubes do not pile up and block the next one.
    const auto drop = [&] {
        SceneObject& thing = World::Instantiate(Content::Template("Test/Cube"), {3, 2.2f, 5}, Quaternion{});
        RunFor(0.6f);
        thing.Destroy();
    };
    EXPECT_FALSE(Named("Pools").IsActive());
    RunFor(0.5f);
    EXPECT_NEAR(hatchY(), 0.25f, 0.01f) << "open while balloons may come";

    // Every drop must send out exactly one balloon, so the count is checked after each and not
    // only at the end.
    for (int balloon = 1; balloon <= 5; ++balloon) {
        drop();
        EXPECT_EQ(machine.GetBalloonCount(), balloon);
        EXPECT_TRUE(Audio::IsPlaying("Key Windup"));
    }
    RunFor(0.5f);
    EXPECT_NEAR(hatchY(), 0.1f, 0.01f) << "shut at five";
    // The crank's pose is kept before the sixth drop, as the count cannot show that the crank
    // turned.
    const Quaternion crank = Named("Crank").LocalRotation();
    drop();
    EXPECT_EQ(machine.GetBalloonCount(), 5);
    EXPECT_GT(Angle(Named("Crank").LocalRotation(), crank), 100) << "the crank still turns";

    // One balloon less makes room, so the hatch has to open again without another drop.
    World::FindAll<WaterBalloon>().front()->Owner().Destroy();
    RunFor(0.5f);
    EXPECT_EQ(machine.GetBalloonCount(), 4);
    EXPECT_NEAR(hatchY(), 0.25f, 0.01f);

    // Held in place, the hole cannot move it.
    SteerTo({3, 0, 5});
    RunFor(1);
    EXPECT_FALSE(machine.GetIsBroken());
    ASSERT_TRUE(Swallow("Log"));
    ASSERT_TRUE(RunUntil([&] { return !Named<Rigidbody>("BalloonDispenser").isKinematic; }, 1));
    // Swallowing the log took the hole away from the machine, so it has to come back to pull the
    // freed machine down.
    SteerTo({3, 0, 5});
    ASSERT_TRUE(RunUntil([&] { return machine.GetIsBroken(); }, 3));
    EXPECT_EQ(Named("BalloonDispenser").Layer(), Layer::Default);
    EXPECT_TRUE(Named("Pools").IsActive());
    EXPECT_TRUE(Named<ParticleSystem>("BalloonDispenser/Gush").IsPlaying());
    EXPECT_TRUE(Audio::IsPlaying("Metal Break"));
    // The count last stood at four, below the limit of five, so it is the breaking and not the
    // limit that keeps the next balloon back.
    const int before = machine.GetBalloonCount();
    machine.SpinCrank();
    EXPECT_EQ(machine.GetBalloonCount(), before) << "a broken machine sends out no more";
}

TEST_F(BalloonDispenser, PiecesWithMissingPartsSayWhatIsMissingAndCarryOn) {
    LoadLevel(R"(
        - {use: Water/Effects}
        - {use: Test/BalloonDispenser, change: {Hopper: {WaterBalloonDispenser: {dispenserFallState: none}}}}
        - {name: Piece, LogFlumeTrackPiece: {}}
        - {use: Water/Balloon, name: Dry, at: [2, 12, 4], WaterBalloon: {waterPrefab: none}})");
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({testing::HasSubstr("needs its own fall state"),
                                                     testing::HasSubstr("needs a body for the jet to lift")}));
    // The piece has no body to lift, and the blast must simply do nothing.
    Named<LogFlumeTrackPiece>("Piece").BlastStay();
    ASSERT_TRUE(RunUntil([] { return !World::Find("Dry"); }, 3)) << "it bursts all the same";
    // The balloon bursts even without a prefab for its water, but leaves no puddle.
    EXPECT_EQ(Puddles(), 0);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("bursts into no pool")));
}

} // namespace

namespace {

using LogFlume = WaterWheels;
using FlumeState = LogFlumeManager::LogFlumeState;

TEST_P(LogFlume, TheWheelHaulsTheLogUpItSticksAtTheGapAndOnceTheJetMendsItTheLogIsPhotographedAndThrown) {
    // The flume is played through both ways, with the gap mended only after the log is stuck and
    // with it mended long before.
    for (const bool mendFirst : {false, true}) {
        LoadLevel(R"(
            - {use: Water/Effects}
            - {use: Water/Spring, at: [-5, 0, -2], scale: 1}
            - {use: Test/LogFlume})",
                  1, "change: {Shots: {children: [{use: Camera/Cut, name: Far, at: [0, 25, -34], turn: [35, 0, 0]}]}}");
        LogFlumeManager& flume = Named<LogFlumeManager>("LogFlume");
        Spline& track = Named<Spline>("Track");
        // This measures how far the log is from a point on the track, where 0 is the start and 1
        // the end.
        const auto logAt = [&](float parameter) { return Distance(At("Log"), track.PositionAt(parameter)); };
        EXPECT_LT(logAt(0), 0.01f);
        EXPECT_FALSE(Named("Runoff").IsActive());
        EXPECT_TRUE(Named<ParticleSystem>("DripBefore").IsPlaying());

        SquirtAt({-5, 0, 4});
        EXPECT_EQ(flume.currentState, FlumeState::Chain);
        EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
        EXPECT_GT(flume.waterWheelProgress, 0.2f);
        // The chain covers the first 0.3 of the track. With the wheel at 0.5 the log must be at
        // 0.15.
        EXPECT_LT(logAt(Lerp(0, 0.3f, flume.waterWheelProgress)), 0.01f) << "up the chain as the wheel turns";

        // Both runs use this, one before the slide and one after the log is stuck. A failed ASSERT
        // leaves only the lambda, and the test goes on.
        const auto mend = [&] {
            SquirtAt({2, 0, 3});
            ASSERT_TRUE(Named<LogFlumeTrackPiece>("Piece").GetTrackFixed());
            // The height is compared exactly, because the piece is set into place and held there,
            // not left to settle.
            EXPECT_EQ(At("Piece").y, 1.5f) << "held exactly in place";
            EXPECT_TRUE(Named<Rigidbody>("Piece").isKinematic);
            EXPECT_TRUE(Named("Runoff").IsActive());
            EXPECT_TRUE(Named<ParticleSystem>("DripAfter").IsPlaying());
            EXPECT_FALSE(Named<ParticleSystem>("DripBefore").IsPlaying());
        };
        if (mendFirst) {
            mend();
            RunFor(1);
            EXPECT_EQ(At("Piece").y, 1.5f) << "and stays there";
            // The mended gap lies further along, so the log still has to finish the chain first.
            EXPECT_EQ(flume.currentState, FlumeState::Chain) << "the mend skips nothing";
        }
        // The first jet brought the wheel only part of the way, and this one completes the haul.
        SquirtAt({-5, 0, 4});
        ASSERT_TRUE(RunUntil([&] { return flume.currentState != FlumeState::Chain; }, 3));
        ASSERT_EQ(flume.currentState, FlumeState::Slide);
        // Even a mended track passes through Stuck, so both runs wait for it here.
        ASSERT_TRUE(RunUntil([&] { return flume.currentState == FlumeState::Stuck; }, 4.5f));
        EXPECT_LT(logAt(0.55f), 0.01f) << "for a frame at the end of the stuck stretch";
        if (!mendFirst) {
            // Without the mend, time alone must not free the log. It slips back from 0.55 and
            // rests at 0.5.
            RunFor(1);
            EXPECT_EQ(flume.currentState, FlumeState::Stuck);
            EXPECT_LT(logAt(0.5f), 0.01f);
            mend();
        }
        // From here on both runs are the same: a mended gap lets the log go within half a second.
        ASSERT_TRUE(RunUntil([&] { return flume.currentState == FlumeState::Final; }, 0.5f));

        PolaroidCamera& camera = Named<PolaroidCamera>("InstantCamera");
        // GetCanShoot turning false is the sign that the photo was taken.
        ASSERT_TRUE(RunUntil([&] { return !camera.GetCanShoot(); }, 4));
        // The photo is due at 0.75. The room up to 0.8 allows for the distance the log covers in
        // one step.
        EXPECT_THAT(flume.logSlideProgress, testing::AllOf(testing::Ge(0.75f), testing::Lt(0.8f)));
        EXPECT_TRUE(Audio::IsPlaying("Camera Flash"));
        ASSERT_TRUE(RunUntil([&] { return flume.currentState == FlumeState::Complete; }, 1.5f));
        EXPECT_FALSE(Named<Rigidbody>("Log").isKinematic);
        EXPECT_EQ(RM::cameraManager->GetIndex(), 2);
        RunFrames();
        // The velocity is measured along the track's direction at its end, so speed to the side or
        // straight down does not count.
        EXPECT_GT(Dot(Named<Rigidbody>("Log").Velocity(), track.TangentAt(1)), 2) << "thrown off the end";
        RunFor(1);
        // The log is now a free body, and its position must no longer be set from the track.
        EXPECT_GT(At("Log").x, 6) << "and no longer placed";
    }
}
AT_BOTH_RATES(LogFlume);

} // namespace

namespace {

using WaterPark = WaterWheels;
using ParkState = WaterParkManager::WaterParkState;

TEST_P(WaterPark, TheSpunWheelIsFlungIntoTheCastleWhichBurstsAndTheParkMovesOn) {
    // The cutscene's only shot holds for 20 seconds, longer than all the waits up to the check
    // that it has stopped, so the park must have ended it.
    LoadWetLevel("- {use: Test/WaterPark, WaterParkManager: {castleCutscene: Cutscene}}\n"
                 "- {name: Cutscene, GameCutscene: {shots: [{holdTime: 20}]}}");
    WaterParkManager& park = Named<WaterParkManager>("WaterPark");
    // The keep is held by Ref, as it is looked at again and again while the castle falls.
    const Ref<Rigidbody> keep = Named<Rigidbody>("Keep");
    SquirtAt({-3, 0, 3});
    ASSERT_EQ(park.GetState(), ParkState::Explosion);
    EXPECT_EQ(RM::holeScale->GetScale(), 5.5f) << "grown by nine steps at once";
    EXPECT_FALSE(RM::abilitiesManager->launchUnlocked);
    // Unlocking is tried directly, since a lock that any later call could undo would not be
    // enough.
    RM::abilitiesManager->SetLaunch(true, {}, false);
    EXPECT_FALSE(RM::abilitiesManager->launchUnlocked) << "locked for good";
    EXPECT_FALSE(IsOn("Billboard"));
    EXPECT_TRUE(Named<GameCutscene>("Cutscene").GetIsPlaying());

    // The flight ends within 0.05 of the hit point, and the cars are checked at that moment,
    // before the blast moves anything.
    ASSERT_TRUE(RunUntil([] { return Distance(At("FerrisWheel/Mill/Paddles"), At("HitPoint")) < 0.05f; }, 2.5f));
    for (const char* car : {"Red", "Blue"}) {
        // With their hinges gone, the cars follow the wheel only because they are now its
        // children.
        EXPECT_EQ(Named(car).Parent(), &Named("FerrisWheel/Mill/Paddles")) << car << " rides along";
        EXPECT_FALSE(Named(car).Get<HingeJoint>());
    }
    // The chunks are held still until the blast frees them, which comes shortly after the hit.
    ASSERT_TRUE(RunUntil([&] { return !keep->isKinematic; }, 0.5f));
    EXPECT_EQ(keep->Owner().Layer(), Layer::SelfCollision) << "the chunks part through each other";
    // The blast starts with a strong drag that fades as the chunks fly. Above 4 here, it is below
    // 0.2 when the police arrive.
    EXPECT_GT(keep->drag, 4);
    const Rigidbody& wheel = Named<Rigidbody>("FerrisWheel/Mill/Paddles");
    EXPECT_FALSE(wheel.isKinematic);
    // The bounce is a velocity that is set and not worked out by the collision, so it can be
    // checked this closely.
    EXPECT_LT(Distance(wheel.Velocity(), {-2, 4, 0}), 0.01f) << "it bounces off";
    RunFor(0.4f);
    // After 0.4 seconds the chunks are back on the default layer and collide with each other
    // again.
    EXPECT_EQ(keep->Owner().Layer(), Layer::Default);
    EXPECT_GT(Distance(At("Keep"), Vector3(4, 0, 6)), 0.5f) << "blown apart";

    ASSERT_TRUE(RunUntil([] { return IsOn("Police"); }, 1));
    EXPECT_LT(keep->drag, 0.2f) << "left as the fade's last frame set it";
    ASSERT_TRUE(RunUntil([&] { return park.GetState() == ParkState::Destroyed; }, 3));
    // The sparks are copies without a parent, so they are counted among the roots by the name a
    // copy gets.
    EXPECT_EQ(
        std::ranges::count_if(World::Roots(), [](Ref<SceneObject> root) { return root->Name() == "Spark(Clone)"; }), 2);
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
    EXPECT_FALSE(Named<GameCutscene>("Cutscene").GetIsPlaying());
    EXPECT_FALSE(Named("FlumeWheel/Mill/Paddles").Get<HingeJoint>());
    EXPECT_FALSE(Named<WaterVolume>("Spring").fillHole);
    EXPECT_TRUE(Audio::IsPlaying("mus_ballad"));
    // The mountain is let go later than the change to Destroyed, so it needs a wait of its own.
    ASSERT_TRUE(RunUntil([] { return !Named<Rigidbody>("Mountain").isKinematic; }, 3)) << "free once the camera rests";
    EXPECT_FALSE(RM::holeContents->GetWater()) << "drained";
    // Red hangs inside the rim, where nothing but its lost hinge kept the two apart.
    const Vector3 landed = At("FerrisWheel/Mill/Paddles");
    RunFor(2);
    EXPECT_LT(Distance(At("FerrisWheel/Mill/Paddles"), landed), 1) << "it settles where it fell, and creeps nowhere";

    // A second blast must only warn. The two seconds after it would show a camera that moved on
    // once more.
    park.Explode();
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Tried to explode twice")));
    RunFor(2);
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
}
AT_BOTH_RATES(WaterPark);

using ParksOwnCastle = LevelTest;

TEST_F(ParksOwnCastle, BurstsApartAndTopplesItsKeep) {
    // The park's castle, struck where the level strikes it, with the manager's own blast.
    LoadLevel(R"(
        - use: Test/WaterPark
          change: {Castle: {active: false}, HitPoint: {at: [3.6, 1.6, 4.6]}}
          WaterParkManager: {fracturedObjects: [ParkCastle]}
        - {name: ParkCastle, use: WaterPark/Castle, at: [4, 0, 6]})");
    // The starting places are kept beside the chunks, because the blast changes the only other
    // record of them.
    std::vector<std::pair<Ref<SceneObject>, Vector3>> chunks;
    for (const char* name :
         {"ParkCastle/Keep", "ParkCastle/LeftTower", "ParkCastle/RightTower", "ParkCastle/FrontWall"})
        chunks.emplace_back(Named(name), At(name));
    WaterParkManager& park = Named<WaterParkManager>("WaterPark");
    // The blast is called directly, so neither the jet nor the wheel's spin is needed here.
    park.Explode();
    ASSERT_TRUE(RunUntil([&] { return park.GetState() == ParkState::Destroyed; }, 8));
    for (const auto& [chunk, start] : chunks)
        EXPECT_GT(Length(WithY(chunk->Position() - start, 0)), 0.75f) << chunk->Name() << " is thrown clear";
    // The keep was put into the list first. An upward part below 0.5 means that it leans more than
    // 60 degrees.
    EXPECT_LT(chunks.front().first->Up().y, 0.5f) << "the keep lies toppled";
}

using ScantWaterPark = LevelTest;

TEST_F(ScantWaterPark, AParkWithoutItsCutsceneLauncherOrFlumeStillFallsAndMovesOn) {
    LoadLevel(R"(
        - use: Test/WaterPark
          WaterParkManager:
            {policeLauncher: none, logFlumeMountain: none, logFlumeWaterWheel: none, fracturedObjects: [Castle, none]})");
    // Of the two castle parts listed, one is none, so the message must count exactly one.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("1 of its castle parts are missing")));
    WaterParkManager& park = Named<WaterParkManager>("WaterPark");
    park.Explode();
    ASSERT_TRUE(RunUntil([&] { return park.GetState() == ParkState::Destroyed; }, 6));
    // The part that does exist has to be freed as usual, whatever is missing beside it.
    EXPECT_FALSE(Named<Rigidbody>("Keep").isKinematic);
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
}

} // namespace
