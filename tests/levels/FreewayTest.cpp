/*
 * Tests the freeway's vehicles and its airborne set pieces: cars that flee the hole, lane traffic,
 * the scooters and their camera, the trucks, the balloon with its cops, and the drone mini-boss.
 * Events enter through the hole, by swallowing or launching something, through a change of camera,
 * or through a direct call such as OnCopGrabbed, and the scene then runs on until the effect
 * shows. Several scenes list an object called Gone and destroy it straight after loading, to show
 * that an empty entry is reported and skipped. Timed sequences are watched frame by frame, because
 * sounds and targets come and go between longer steps.
 */
#include "core/Layer.h"
#include "creatures/Stunnable.h"
#include "hole/launch/AbilitiesManager.h"
#include "interface/effects/NuvOverlayManager.h"
#include "levels/freeway/CarJoints.h"
#include "levels/freeway/LoadingTruck.h"
#include "levels/freeway/QuadcopterBigBoy.h"
#include "levels/freeway/RaccoonCopGrabber.h"
#include "levels/freeway/Scooter.h"
#include "levels/freeway/ScooterAI.h"
#include "levels/freeway/ScooterCamera.h"
#include "levels/freeway/ScooterTrafficAI.h"
#include "levels/freeway/TrafficCar.h"
#include "levels/freeway/TrafficCarAI.h"
#include "levels/freeway/TrafficCarManager.h"
#include "levels/freeway/TrafficCarSimple.h"
#include "levels/freeway/TrafficHotAirBalloon.h"
#include "levels/freeway/TrafficLevelManager.h"
#include "levels/freeway/TrafficTruckJack.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/sound/MusicManager.h"
#include "props/drones/QuadcopterBehavior.h"
#include "support/LevelTest.h"

namespace {

// Adds nothing to LevelTest; it gives the cases their suite name.
class Freeway : public LevelTest {};

/// A parked car, its right along +x, that drives away from the hole.
constexpr std::string_view PARKED_CAR = R"(
    - name: Sedan
      at: [2.5, 0.5, 0]
      Rigidbody: {mass: 4, freezeRotation: xyz}
      BoxCollider: {size: [2, 1, 1]}
      TrafficCar: {carModel: Body, holeCausesDrive: true, driveAccelerationCurve: [[0, 0], [0.2, 8], [1, 10]]}
      children: [{name: Body}]
    )";

/// The mini-boss waits at Idle, comes in by Entry, and hovers over Close, Far1 and Far2. "Flash" is a photo.
constexpr std::string_view MINI_BOSS = R"(
    - {name: Idle, at: [0, 4, 12]}
    - {name: Entry, at: [0, 4, 7]}
    - {name: Close, at: [0, 4, 5]}
    - {name: Far1, at: [-5, 4, 8]}
    - {name: Far2, at: [5, 4, 8]}
    - {name: Entrance, GameCutscene: {shots: [{holdTime: 0.5}]}}
    - {name: Rig, active: false}
    - use: Flying/Drone
      name: Boss
      at: [0, 0, 12]
      change:
        Body:
          Stunnable: {_type: Timer, onStun: []}
          QuadcopterBehavior: {currentTarget: Idle}
          QuadcopterBigBoy:
            _holder: Rig
            entranceCutscene: Entrance
            idlePositionTarget: Idle
            entrancePositionTarget: Entry
            hoveringPositionTarget: Close
            hoveringFarPositionTargets: [Far1, Gone, Far2]
    - {name: Gone}
    - {name: Flash, active: false, tag: polaroid, SphereCollider: {isTrigger: true}}
    )";

} // namespace

// The car is approached from both sides in turn. It moves away along its own x axis, and
// driveForward tells the direction: false drives it towards +x, true towards -x.
TEST_F(Freeway, AParkedCarLeansAwayFromTheHoleAndDrivesOffItsSide) {
    LoadLevel(PARKED_CAR);
    const TrafficCar& car = Named<TrafficCar>("Sedan");
    RunFor(0.5f);
    EXPECT_FALSE(car.holeIsHittingCar);
    EXPECT_NEAR(At("Sedan").x, 2.5f, 0.01f) << "parked while the hole keeps off";

    // The hole stops 1.4 units to the left of the car's starting point, close enough to set it
    // off.
    SteerTo({1.1f, 0, 0}, 0.3f);
    EXPECT_FALSE(car.driveForward) << "the hole is on its left, so it drives right";
    EXPECT_FALSE(car.holeIsHittingCar) << "it has driven out of the hole's reach";
    EXPECT_GT(At("Sedan").x, 2.9f);
    EXPECT_EQ(car.driveTime, 0) << "drained five times as fast as it grew";
    RunFor(2);
    EXPECT_LT(Length(Named<Rigidbody>("Sedan").Velocity()), 0.05f) << "and the car rolls to a stop";
    // The car has moved, so its resting place is the new baseline for the second approach.
    const float stoppedAt = At("Sedan").x;

    SteerTo({4.3f, 0, 0}, 0.3f);
    EXPECT_TRUE(car.driveForward) << "from its other side";
    EXPECT_LT(At("Sedan").x, stoppedAt);
}

// The body turns by 3 degrees for each unit between it and the hole. With the hole at x 1 and the
// body at x 2, the offset is about 1 and the lean about 3 degrees. The kinematic rigidbody keeps
// the car from being pushed, so the offset holds still while it is measured.
TEST_F(Freeway, AParkedCarLeansByThreeDegreesForEachUnitOfTheHolesOffsetAndBack) {
    LoadLevel(R"(
        - name: Sedan
          at: [2, 0.5, 0]
          Rigidbody: {isKinematic: true}
          BoxCollider: {size: [2, 1, 1]}
          TrafficCar: {carModel: Body}
          children: [{name: Body, at: [0, 0.5, 0]}]
        )");
    SteerTo({1, 0, 0}, 0.3f);
    RunFor(1);
    const Vector3 lean = Named("Sedan/Body").LocalEulerAngles();
    // Uses the place the hole really reached, not the one it was steered to.
    const Vector3 offset = Named("Sedan/Body").Position() - RM::holePos;
    EXPECT_NEAR(lean.x, offset.x * 3, 0.3f);
    EXPECT_NEAR(lean.y, offset.y * 3, 0.3f);
    SteerTo({-4, 0, 0}, 0.3f);
    RunFor(1);
    const Vector3 rest = Named("Sedan/Body").LocalEulerAngles();
    // Euler angles wrap round, so a hair below zero reads as almost 360. Both ends count as level.
    for (const float angle : {rest.x, rest.y, rest.z})
        EXPECT_TRUE(angle < 0.1f || angle > 359.9f) << angle;
}

// The lane runs from x -6 to x 6. Van starts at its very beginning, position 0, and Bus in the
// middle, (0 + 6) / 12 = 0.5. Position 0 is the awkward case, since a speed that grew out of the
// position alone would never get Van moving.
TEST_F(Freeway, SwallowingTheBalloonSendsEveryLaneCarOffTheEndOfItsLaneEvenOneAtItsStart) {
    LoadLevel(R"(
        - {use: Test/Cube, name: Balloon, at: [-3, 0, 0], FallState: {onCollected: Rush.OnCollectHotAirBalloon}}
        - {name: Rush, TrafficCarManager: {trafficCars: [Van, Bus, Gone], delay: 0.5}}
        - {name: Lane, Spline: {points: [[-6, 0, 6], [6, 0, 6]]}}
        - {use: Test/Cube, name: Van, at: [-6, 0.3, 6], FallState: {freezeUntilCamera: 9},
           TrafficCarSimple: {laneSpline: Lane, _data: {baseSpeed: 0.5, splineSpeedCurve: [1, 1], pushOffEndOfSplineForce: 3}}}
        - {use: Test/Cube, name: Bus, at: [0, 0.3, 5], FallState: {freezeUntilCamera: 9},
           TrafficCarSimple: {laneSpline: Lane, _data: {baseSpeed: 0.5, splineSpeedCurve: [1, 1], pushOffEndOfSplineForce: 3}}}
        - {name: Gone, active: false, Rigidbody: {}, TrafficCarSimple: {}}
        )");
    // The manager still lists this car, so the rush has to get past an empty entry.
    Named("Gone").DestroyImmediately();
    RunFor(1);
    EXPECT_NEAR(Named<TrafficCarSimple>("Van").currentSplinePos, 0, 0.01f);
    EXPECT_NEAR(Named<TrafficCarSimple>("Bus").currentSplinePos, 0.5f, 0.01f);
    // The scene puts Bus at z 5. The lane pulls it over to z 6 but leaves its height alone.
    EXPECT_EQ(At("Bus"), Vector3(0, 0.3f, 6)) << "on its lane, at its own height";

    ASSERT_TRUE(Swallow("Balloon"));
    EXPECT_EQ(RM::musicManager->GetCurrentMusic(), MusicTrack::rushhour);
    EXPECT_FALSE(RM::abilitiesManager->launchUnlocked) << "no launching on the freeway from now on";
    // The rush begins after its delay of 0.5 s, hence the wait of up to a second.
    ASSERT_TRUE(RunUntil([] { return Audio::IsPlaying("sfx_cars_rush"); }, 1));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a lane car is missing")));
    const TrafficCarManager& rush = Named<TrafficCarManager>("Rush");
    EXPECT_TRUE(rush.GetAnyCarsDriving());
    // The rush lasts until its last car has left the lane, so this waits for the slower of the
    // two.
    ASSERT_TRUE(RunUntil([&] { return !rush.GetAnyCarsDriving(); }, 8)) << "the car at the start of its lane too";
    RunFrames(2);
    for (const char* car : {"Van", "Bus"}) {
        // On the lane the spline moves the car. Past the end it is handed to physics, which lets
        // the push carry it beyond x 6.
        EXPECT_FALSE(Named<Rigidbody>(car).isKinematic) << car;
        EXPECT_GT(At(car).x, 6.1f) << car << " flew off the end of its lane";
    }
    EXPECT_FALSE(Audio::IsPlaying("sfx_cars_rush"));
    RunFor(1.5f);
    EXPECT_EQ(RM::nuvOverlayManager->GetOverlayProperty(NuvOverlayManager::OverlayType::ActionLines), 0)
        << "the speed lines die away, though the rush was over before they had all come in";
}

// Two separate causes of movement are told apart: pulling forward into free road, and being shoved
// by the hole. Swallowing Lock ends the second.
TEST_F(Freeway, ACarPullsIntoFreeRoadAndIsShovedByTheHoleUntilItsLockIsDown) {
    LoadLevel(R"(
        - name: Hatchback
          at: [2, 0.5, 2]
          turn: [0, 180, 0]
          Rigidbody: {mass: 1, freezeRotation: xyz}
          BoxCollider: {size: [2, 1, 1]}
          TrafficCarAI: {driveForce: 30, unlockIfThisIsCollected: Lock}
          children: [{name: Side, BoxCollider: {size: [3, 1, 3], isTrigger: true}}]
        - {name: Wall, at: [3.6, 0.5, 2], BoxCollider: {size: [0.4, 1, 3]}}
        - {use: Test/Cube, name: Lock, at: [-4, 0, -3]}
        )");
    TrafficCarAI& car = Named<TrafficCarAI>("Hatchback");
    car.checkToPullForward = true;
    RunFor(1);
    // The car's front is at x 3 and the wall's near face at x 3.4, which leaves a gap of 0.4.
    EXPECT_NEAR(At("Hatchback").x, 2, 0.05f) << "the wall is too close ahead";
    Named("Wall").Destroy();
    RunFor(0.3f);
    EXPECT_GT(At("Hatchback").x, 2.3f) << "pulls into the free road";
    // Switched off so that any later movement comes from the hole.
    car.checkToPullForward = false;
    RunFor(1);

    const float before = At("Hatchback").x;
    SteerTo({before - 1.5f, 0, 2}, 0.3f);
    EXPECT_GT(At("Hatchback").x, before + 0.3f) << "shoved away from the hole";
    ASSERT_TRUE(Swallow("Lock"));
    RunFor(1);
    // Measured afresh, because the car may have moved since the last reading.
    const float unlocked = At("Hatchback").x;
    SteerTo({unlocked - 1.5f, 0, 2}, 0.3f);
    EXPECT_NEAR(At("Hatchback").x, unlocked, 0.1f) << "left in peace";
}

TEST_F(Freeway, TheScooterComesOutAtTheSecondShot) {
    // The scene does not mark the scooter inactive, so it is the level manager that hides it until
    // the camera reaches index 1.
    LoadLevel("- {name: Scooter}", 1, "TrafficLevelManager: {scooter: Scooter}");
    RunFor(0.5f);
    EXPECT_FALSE(Named("Scooter").IsActive());
    RM::cameraManager->GoToCamera(1);
    RunFrames(2);
    EXPECT_TRUE(Named("Scooter").IsActive());
}

// Two grabbed cops change nothing and the third starts the entrance. A fourth during the entrance
// must not start it over, or the boss would miss the one second limit for hovering.
TEST_F(Freeway, TheThirdCopBringsTheMiniBossInAndItHoversFarThenNear) {
    LoadLevel(MINI_BOSS);
    // Gone is the middle one of the three far places, so skipping it must not break the order of
    // the others.
    Named("Gone").DestroyImmediately();
    QuadcopterBigBoy& boss = Named<QuadcopterBigBoy>("Body");
    RunFor(2);
    EXPECT_LT(Distance(At("Body"), At("Idle")), 1) << "waits out of the way";
    boss.OnCopGrabbed();
    boss.OnCopGrabbed();
    RunFor(1);
    EXPECT_EQ(boss.GetState(), QuadcopterBigBoy::States::Idle);
    boss.OnCopGrabbed();
    EXPECT_EQ(boss.GetState(), QuadcopterBigBoy::States::Entrance);
    RunFor(1.05f);
    EXPECT_TRUE(Named("Rig").IsActive());
    EXPECT_TRUE(Audio::IsPlaying("Miniboss Howl"));
    EXPECT_TRUE(Named<GameCutscene>("Entrance").GetIsPlaying());
    boss.OnCopGrabbed();
    ASSERT_TRUE(RunUntil([&] { return boss.GetState() == QuadcopterBigBoy::States::Hovering; }, 1));

    // The boss flies after this helper object, found in the world by its name. Its stops show the
    // intended places more sharply than the drone, which trails behind.
    const SceneObject& easer = *World::Find("Hovering Target Easer");
    // Gives the name of the place within half a unit of the target, or an empty string while it is
    // on its way. The places lie more than 5 units apart, so no two can match at once.
    const auto goal = [&] {
        std::string nearest;
        for (const char* place : {"Close", "Far1", "Far2"})
            if (Distance(easer.Position(), At(place)) < 0.5f)
                nearest = place;
        return nearest;
    };
    std::vector<std::string> round;
    // A place is noted when it differs from the last one noted, so a long stay gives one entry.
    for (const float end = Time::Now() + 14.5f; Time::Now() < end; RunFrames())
        if (const std::string place = goal(); !place.empty() && (round.empty() || round.back() != place))
            round.push_back(place);
    EXPECT_THAT(round, testing::ElementsAre("Close", "Far1", "Far2", "Close", "Far1", "Far2", "Close"));
    EXPECT_LT(Distance(At("Body"), At("Close")), 2) << "the drone follows";
    // The route passes the missing place twice in this time, yet it is reported once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a far place is missing")));
}

// The stun lasts about 2.5 s and a photo counts from 1.25 s on. The four times fall on either side
// of both limits: 0.8 is too early, 1.6 and 2.3 are inside, and 3.2 comes after the boss has
// recovered.
TEST_F(Freeway, APhotoBreaksTheStunnedMiniBossOnlyBetweenOneAndAQuarterSecondsAndTheEndOfItsStun) {
    const std::pair<float, bool> cases[] = {{0.8f, false}, {1.6f, true}, {2.3f, true}, {3.2f, false}};
    for (const auto& [after, breaks] : cases) {
        LoadLevel(MINI_BOSS);
        Named("Gone").DestroyImmediately();
        QuadcopterBigBoy& boss = Named<QuadcopterBigBoy>("Body");
        for (int cop = 0; cop < 3; ++cop)
            boss.OnCopGrabbed();
        ASSERT_TRUE(RunUntil([&] { return boss.GetState() == QuadcopterBigBoy::States::Hovering; }, 3));
        // Throws away the report about the missing far place.
        TakeErrors();
        RunFor(1);
        Named<Stunnable>("Body").OnStun();
        RunFrames(2);
        EXPECT_EQ(boss.GetState(), QuadcopterBigBoy::States::Stunned);
        // Two frames of the stun have already passed, so they are taken off to put the photo at
        // the intended time.
        RunFor(after - 2 * Time::Delta());
        // The photo is moved first and switched on second, so that its trigger appears on the
        // drone and nowhere else.
        Named("Flash").SetPosition(At("Body"));
        Named("Flash").SetActive(true);
        RunFor(0.5f);
        SCOPED_TRACE(after);
        EXPECT_EQ(Named<QuadcopterBehavior>("Body").isBroken, breaks);
        // The state is read half a second after the photo. For 0.8 that is 1.3 s into the stun, so
        // the boss is still stunned; for 3.2 it is hovering again.
        EXPECT_EQ(boss.GetState(), breaks         ? QuadcopterBigBoy::States::Destroyed
                                   : after > 2.5f ? QuadcopterBigBoy::States::Hovering
                                                  : QuadcopterBigBoy::States::Stunned);
        // The two values must differ: the tension loop goes on while the boss is whole and stops
        // when it breaks.
        EXPECT_NE(Audio::IsPlaying("Dialog Tension Loop"), breaks);
    }
}

// A cop can grab only after it has been down the hole. The first one drags the balloon below
// balloonPulledDownHeight, but the tether goes only when the second hangs on as well.
TEST_F(Freeway, CopsThrownBackOutOfTheHoleHangOnTheBalloonWhichLetsGoOnlyOnceEveryCopHangs) {
    LoadLevel(R"(
        - name: Balloon
          at: [-3, 5, 5]
          tag: dontblockshots
          Rigidbody: {mass: 1}
          SphereCollider: {radius: 0.8}
          ConfigurableJoint: {xMotion: Limited, yMotion: Limited, zMotion: Limited, linearLimit: 3}
          TrafficHotAirBalloon:
            balloonRigidbody: self
            grabPoints: [{pointTransform: Left}, {pointTransform: Right}, {}]
            hoverSpring: 20
            hoverDamp: 4
            hoverMaxForce: 20
            balloonPulledDownHeight: 4
          children:
            - {name: Left, at: [-0.6, -1, 0], children: [{name: Marker}]}
            - {name: Right, at: [0.6, -1, 0]}
        - {use: Test/Cube, name: Cop1, at: [3, 0.25, 0], BoxCollider: {center: 0}, FallState: {detailObject: false}, RaccoonCopGrabber: {}}
        - {use: Test/Cube, name: Cop2, at: [-4, 0.25, -2], BoxCollider: {center: 0}, FallState: {detailObject: false}, RaccoonCopGrabber: {}}
        )");
    // The third grab point has no place of its own. It is reported and then left out of the count,
    // so two cops are enough to fill the balloon.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a grab point has no place")));
    EXPECT_FALSE(Named("Balloon/Left/Marker").IsActive());
    const TrafficHotAirBalloon& balloon = Named<TrafficHotAirBalloon>("Balloon");
    RunFor(1);
    EXPECT_NEAR(At("Balloon").y, 5, 0.7f) << "holds its height";

    RaccoonCopGrabber& cop1 = Named<RaccoonCopGrabber>("Cop1");
    SteerTo({-3, 0, 4}, 0.3f);
    // The hole is already under the balloon and the point is free, so the refusal comes from the
    // cop itself.
    EXPECT_FALSE(cop1.TryGrab(Named<Rigidbody>("Balloon"), Named("Balloon/Left"))) << "never been down the hole";
    ASSERT_TRUE(Swallow("Cop1"));
    ASSERT_TRUE(RunUntil([&] { return cop1.CanGrab(); }, 1));
    // Moves below the balloon before launching, so that the cop's flight takes it past a grab
    // point.
    SteerTo({-3, 0, 4.5f}, 0.3f);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return bool(cop1._joint); }, 3)) << "grabbed on its way past";
    EXPECT_TRUE(cop1.isGrabbing);
    EXPECT_FALSE(cop1.CanGrab());
    EXPECT_EQ(balloon._numGrabbersHanging, 1);
    RunFor(3);
    EXPECT_LT(At("Balloon").y, balloon.balloonPulledDownHeight) << "one cop drags it low";
    EXPECT_TRUE(Named("Balloon").Get<ConfigurableJoint>()) << "but the tether holds until every cop hangs";

    ASSERT_TRUE(Swallow("Cop2"));
    SteerTo({-3, 0, 4.5f}, 0.3f);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return balloon._hasBeenPulledDown; }, 4));
    // The joint is looked for one frame after the flag is set, which leaves time for its removal
    // to take effect.
    RunFrames();
    EXPECT_FALSE(Named("Balloon").Get<ConfigurableJoint>());
    EXPECT_NE(balloon.grabPoints[0].currentGrabber, balloon.grabPoints[1].currentGrabber) << "a point of each";
}

// The hero comes out last, after numToLaunch copies. A load of 0 checks that an empty spray still
// reaches the hero instead of waiting for a copy that never comes.
TEST_F(Freeway, DroppingTheJackTipsTheTruckWhichSpraysItsLoadAndThenItsHeroFrittle) {
    for (const int load : {3, 0}) {
        LoadLevel(fmt::format(R"(
            - name: Truck
              at: [5, 0, 4]
              Animator: frittle_truck
              Launcher: {{launchPoint: Chute}}
              TrafficTruckJack:
                {{truckAnimator: self, jack: Jack, contentsLauncher: self, objectToLaunch: Frittle, numToLaunch: {},
                 timeBetweenLaunch: [0.1, 0.2], launchForce: [3, 4], heroFrittle: Hero}}
              children:
                - {{name: Body}}
                - {{name: Chute, at: [0, 1.5, 0], turn: [-60, -90, 0]}}
                - {{use: Test/Ball, name: Frittle, active: false}}
                - {{use: Test/Cube, name: Hero, active: false}}
            - {{use: Test/Cube, name: Jack, at: [3.5, 0, 4]}}
            )",
                              load));
        SCOPED_TRACE(load);
        RunFor(0.5f);
        EXPECT_EQ(Named("Truck/Body").LocalEulerAngles().z, 0);
        ASSERT_TRUE(Swallow("Jack"));
        EXPECT_TRUE(Named<TrafficTruckJack>("Truck")._jackHasFallen);
        // With at most 0.2 s between launches, three copies fit easily into this wait.
        ASSERT_TRUE(RunUntil([] { return Named("Hero").IsActive(); }, 3));
        EXPECT_NEAR(Named("Truck/Body").LocalEulerAngles().z, 90, 1) << "on its side";
        int sprayed = 0;
        // Counts the copies by their full name, so the inactive Frittle that they are made from is
        // left out.
        for (const Ref<FallState> thing : World::FindAll<FallState>())
            sprayed += thing->Owner().Name() == "Frittle(Clone)";
        EXPECT_EQ(sprayed, load);
        RunFor(0.6f);
        // The chute faces -x and the truck stands at x 5, so a smaller x means that the hero has
        // left through it.
        EXPECT_LT(At("Hero").x, 4.5f) << "thrown out of the truck";
    }
}

// The cops have canGrab set in the scene, which spares them the trip down the hole. Both are
// placed at the same spot below the one hook, so they compete for it at the same time.
TEST_F(Freeway, TwoCopsReachingOneFreePointTogetherLeaveItToTheFirst) {
    LoadLevel(R"(
        - name: Balloon
          at: [-3, 5, 5]
          Rigidbody: {mass: 1, isKinematic: true}
          SphereCollider: {radius: 0.8}
          TrafficHotAirBalloon: {balloonRigidbody: self, grabPoints: [{pointTransform: Hook}]}
          children: [{name: Hook, at: [0, -1, 0]}]
        - {use: Test/Cube, name: Cop1, at: [3, 0.25, 0], BoxCollider: {center: 0}, RaccoonCopGrabber: {canGrab: true}}
        - {use: Test/Cube, name: Cop2, at: [3, 0.25, 2], BoxCollider: {center: 0}, RaccoonCopGrabber: {canGrab: true}}
        )");
    // One unit below the hook is within a cop's reach.
    for (const char* cop : {"Cop1", "Cop2"})
        Named(cop).SetPosition(At("Balloon/Hook") + Vec3::DOWN);
    RunFor(0.5f);
    EXPECT_TRUE(Named<RaccoonCopGrabber>("Cop1")._joint);
    EXPECT_FALSE(Named<RaccoonCopGrabber>("Cop2").isGrabbing) << "the point was taken";
    // The loser must not be counted either, or the balloon would believe that it carries two.
    EXPECT_EQ(Named<TrafficHotAirBalloon>("Balloon")._numGrabbersHanging, 1);
}

namespace {

/// A truck whose bed throws towards -x and launches towards +x, with its wheels on joints.
constexpr std::string_view LOADING_TRUCK = R"(
    - name: Truck
      at: [4, 0.5, 4]
      Rigidbody: {mass: 10, freezeRotation: xyz}
      BoxCollider: {size: [3, 1, 1.5]}
      CarJoints: {wheels: [W0, W1, W2, W3]}
      children:
        - name: Bed
          BoxCollider: {size: [3, 1, 1.5], center: [0, 1, 0], isTrigger: true}
          LoadingTruck:
            {objsToThrow: [Sack, Crate], throwPoint: Tailgate, throwForce: 3, launchPoint: Hatch, carJoints: Truck,
             delayBeforeThrowSequence: 3, timeBetweenThrow: 1}
          children:
            - {name: Tailgate, at: [-2, 1, 0], turn: [0, -90, 0]}
            - {name: Hatch, at: [0, 3, 0], turn: [-45, 90, 0]}
    - {use: Test/Cube, name: Sack, at: [3.5, 1.2, 4]}
    - {use: Test/Cube, name: Crate, at: [4.5, 1.2, 4]}
    - {name: W0, at: [3, 0.3, 3], Rigidbody: {freezePosition: xyz}, SphereCollider: {radius: 0.3}}
    - {name: W1, at: [3, 0.3, 5], Rigidbody: {freezePosition: xyz}, SphereCollider: {radius: 0.3}}
    - {name: W2, at: [5, 0.3, 3], Rigidbody: {freezePosition: xyz}, SphereCollider: {radius: 0.3}}
    - {name: W3, at: [5, 0.3, 5], Rigidbody: {freezePosition: xyz}, SphereCollider: {radius: 0.3}}
    )";

} // namespace

// The list is Sack, Crate and is emptied from its end, so Crate goes first and Sack follows after
// timeBetweenThrow, 1 s later.
TEST_F(Freeway, TheLoadingTruckThrowsItsLoadOnePieceAtATimeLastFirst) {
    LoadLevel(LOADING_TRUCK);
    RunFor(0.2f);
    EXPECT_NEAR(At("Crate").y, 1.2f, 0.01f) << "held in the truck";
    // The truck is 3 long and centred on x 4, so x 2.5 is its back edge.
    ASSERT_TRUE(RunUntil([] { return At("Crate").x < 2.5f; }, 2)) << "the last piece first, out of the back";
    const float thrownAt = Time::Now();
    EXPECT_NEAR(At("Sack").y, 1.2f, 0.01f);
    ASSERT_TRUE(RunUntil([] { return At("Sack").x < 2.5f; }, 2));
    EXPECT_NEAR(Time::Now() - thrownAt, 1, 0.1f);
    EXPECT_TRUE(Named<LoadingTruck>("Truck/Bed").objsToThrow.empty());
    RunFor(1);
    EXPECT_LT(At("Crate").y, 0.3f) << "landed";
}

// The bed catches things tagged bus by switching them off and keeping them in objs. Speed makes it
// let them out again, and a cooldown then stops it from catching the next one at once.
TEST_F(Freeway, TheLoadingTruckCatchesBusesAndFlingsThemOutAgainOnlyWhenItGoesFast) {
    LoadLevel(fmt::format("{}{}", LOADING_TRUCK, R"(
    - {use: Test/Cube, name: Bus, tag: bus, at: [4, 3, 4], active: false}
    - {use: Test/Cube, name: Late, tag: bus, at: [4, 3, 4], active: false}
    - {use: Test/Ball, name: Car, at: [4.5, 3, 4], active: false}
    )"));
    LoadingTruck& truck = Named<LoadingTruck>("Truck/Bed");
    RunFor(2);
    Named("Bus").SetActive(true);
    Named("Car").SetActive(true);
    ASSERT_TRUE(RunUntil([] { return !Named("Bus").IsActive(); }, 1));
    // Car came down on the same bed, so a list with Bus alone shows that the tag decides.
    EXPECT_THAT(truck.objs, testing::ElementsAre(Ref<SceneObject>(Named("Bus"))));
    RunFor(1);
    EXPECT_GT(At("Car").y, 0.5f) << "only buses are caught";
    EXPECT_FALSE(Named("Bus").IsActive()) << "a truck at rest keeps what it has";

    RM::cameraManager->GoToCamera(1); // Frees its wheels, so that it can roll.
    RunFor(0.5f);
    Named<Rigidbody>("Truck").SetVelocity({3, 0, 0});
    // The limit of 0.1 s ties the release to the speed just given to the truck.
    ASSERT_TRUE(RunUntil([] { return Named("Bus").IsActive(); }, 0.1f));
    EXPECT_EQ(truck.cooldownTimer, 0);
    RunFor(0.3f);
    // The hatch is turned towards +x, the way the truck itself is rolling.
    EXPECT_GT(Named<Rigidbody>("Bus").Velocity().x, 1) << "flung along the hatch";
    Named("Late").SetActive(true);
    RunFor(0.5f);
    EXPECT_TRUE(Named("Late").IsActive()) << "not caught while it cools down";
}

// The wheels start with frozen positions, and changing to camera 1 frees them. From then on the
// joints alone keep them in place.
TEST_F(Freeway, ACarsWheelsHangOnSprungJointsAndAreFreedAtTheirShot) {
    LoadLevel(LOADING_TRUCK);
    const CarJoints& car = Named<CarJoints>("Truck");
    EXPECT_EQ(car.joints.size(), 4u);
    // The wheels at x 5 make up the front axle and those at x 3 the back one, in the order in
    // which the scene lists them.
    EXPECT_EQ(car.axelFront->positions, (std::vector{At("W2"), At("W3")}));
    EXPECT_EQ(car.axelBack->positions, (std::vector{At("W0"), At("W1")}));
    RunFor(0.5f);
    EXPECT_FALSE(car.released);
    EXPECT_TRUE(Named<Rigidbody>("W0").freezePosition.x);
    RM::cameraManager->GoToCamera(1);
    RunFrames(2);
    EXPECT_TRUE(car.released);
    for (const char* wheel : {"W0", "W1", "W2", "W3"})
        EXPECT_EQ(Named<Rigidbody>(wheel).freezePosition, Axes{}) << wheel;
    RunFor(1);
    // The wheel may move by WHEEL_TRAVEL around its height of 0.3, with 0.05 to spare.
    EXPECT_NEAR(At("W0").y, 0.3f, CarJoints::WHEEL_TRAVEL + 0.05f) << "held on its spring";
}

// Covers both kinds of rider: Wanderer roams about a centre point and Crosser runs from x -6 to x
// 6 and starts again. Their crates spill for different reasons, Crosser's when the hole flips it
// and Wanderer's when it sinks into the hole.
TEST_F(Freeway, ScootersKeepUprightOnTheirWheelsAndSpillTheirCratesAtTheHole) {
    LoadLevel(R"(
        - {use: Test/Scooter, name: Wanderer, at: [-4, 0, 6], ScooterAI: {centerPoint: [-4, 0, 3], checkDist: 3}}
        - {use: Test/Scooter, name: Crosser, at: [-6, 0, -2], turn: 90, ScooterTrafficAI: {startX: -6, endX: 6}}
        )");
    const Scooter& wanderer = Named<Scooter>("Wanderer");
    const Scooter& crosser = Named<Scooter>("Crosser");
    // Keeps the worst tilt of the whole ride, as a scooter that fell over and got up again would
    // look fine at the end. An up value of 0.8 is a tilt of about 37 degrees.
    float lowestUp = 1;
    for (const float end = Time::Now() + 6; Time::Now() < end; RunFrames())
        lowestUp = std::min({lowestUp, Named("Wanderer").Up().y, Named("Crosser").Up().y});
    EXPECT_GT(lowestUp, 0.8f) << "upright all along";
    EXPECT_GT(Distance(At("Wanderer"), Vector3(-4, 0, 6)), 1) << "it went somewhere";
    EXPECT_NEAR(At("Crosser").z, -2, 0.5f) << "straight across";
    EXPECT_LT(At("Crosser").x, 6.5f) << "and round again";
    EXPECT_EQ(Named("Wanderer/Crate/Fig").Parent(), Ref<SceneObject>(Named("Wanderer/Crate")));
    EXPECT_TRUE(Named<Rigidbody>("Wanderer/Crate/Fig").isKinematic) << "strapped in";

    // Taken before the spill, because the paths through the crates stop working once the pieces
    // are let go. A Ref also survives the piece being destroyed, which the last check counts as
    // swallowed.
    const Ref<SceneObject> fig = Named("Crosser/Crate/Fig"), plum = Named("Wanderer/Crate/Plum");
    // Waits on Crosser's line at z -2, so the scooter runs into the hole by itself.
    SteerTo({0, 0, -2}, 0.2f);
    ASSERT_TRUE(RunUntil([&] { return crosser.payloadDropped; }, 6)) << "flipped by the hole";
    EXPECT_TRUE(Named<ScooterTrafficAI>("Crosser").flipped);
    EXPECT_TRUE(crosser.payload.empty());
    EXPECT_FALSE(fig->Parent());
    EXPECT_FALSE(fig->Get<Rigidbody>()->isKinematic);
    EXPECT_EQ(fig->Layer(), Layer::Default);

    // Wanderer keeps moving, so its place is read anew for each of up to eight attempts.
    for (int chase = 0; chase < 8 && !wanderer.payloadDropped; ++chase)
        SteerTo(At("Wanderer"), 0.2f);
    EXPECT_TRUE(wanderer.payloadDropped) << "sinking into the hole";
    EXPECT_FALSE(plum->Parent()) << "let out of the crate";
    EXPECT_TRUE(RunUntil([&] { return !plum || plum->Get<FallState>()->GetInHole(); }, 3)) << "and into the hole";
}

TEST_F(Freeway, AScooterHonksFirstTwelveSecondsAfterItStartsAndFollowsTheHoleWhenToldTo) {
    LoadLevel(R"(
        - {use: Test/Scooter, name: Vespa, at: [4, 0, 0], turn: -90, ScooterAI: {mode: Follow, checkDist: 5}}
        - {use: Test/Scooter, name: Parked, at: [-4, 0, 6], ScooterAI: {mode: PlayerControlled}}
        )");
    bool honked = false;
    float nearest = 4;
    // The scooter's clock was already running before this loop began, so the watch stops 2.6 s
    // short of FIRST_HONK. The honk must then fall in the second after it, between 2.6 and 1.6 s
    // short on this clock.
    for (const float end = Time::Now() + Scooter::FIRST_HONK - 2.6f; Time::Now() < end; RunFrames()) {
        // Gathered over all frames, since the sound may be brief.
        honked |= Audio::IsPlaying("Honk");
        nearest = std::min(nearest, HoleDistanceTo(At("Vespa")));
    }
    EXPECT_FALSE(honked);
    EXPECT_LT(nearest, 2) << "it rode at the hole";
    EXPECT_LT(Distance(At("Parked"), Vector3(-4, 0, 6)), 0.1f) << "no developer at the keys";
    for (const float end = Time::Now() + 1; Time::Now() < end && !honked; RunFrames())
        honked |= Audio::IsPlaying("Honk");
    EXPECT_TRUE(honked);
}

TEST_F(Freeway, TheScooterCameraRidesItsSplineBesideItsFocusAndEasesToTheFramingOfThatStretch) {
    LoadLevel(R"(
        - {name: Rail, Spline: {points: [[-6, 3, -4], [6, 3, -4]]}}
        - {use: Test/Cube, name: Focus, at: [-4, 0, 0], FallState: {freezeUntilCamera: 9}}
        - {use: Camera/Mark, name: West, at: [-5, 4, -6], Camera: {fieldOfView: 30}}
        - {use: Camera/Mark, name: East, at: [5, 4, -6], Camera: {fieldOfView: 50}}
        - use: Camera/Mark
          name: Rider
          ScooterCamera: {cameraSpline: Rail, focusPoint: Focus, lookPoints: [{cam: West, maxT: 0.5}, {cam: East, maxT: 1}]}
        )");
    const Ref<SceneObject> holder = Named<ScooterCamera>("Rider").holder;
    // The holder becomes the camera's parent, so its position has to be read from the holder and
    // not from Rider.
    EXPECT_EQ(Named("Rider").Parent(), holder);
    EXPECT_NEAR(holder->Position().x, -4, 0.1f);
    RunFor(2);
    EXPECT_LT(Distance(At("Rider"), At("West")), 0.2f);
    EXPECT_NEAR(Named<Camera>("Rider").fieldOfView, 30, 1);

    Named("Focus").SetPosition({4, 0, 0});
    // Two seconds are enough for both place and field of view to settle on the new mark.
    RunFor(2);
    EXPECT_NEAR(holder->Position().x, 4, 0.1f);
    EXPECT_LT(Distance(At("Rider"), At("East")), 0.2f);
    EXPECT_NEAR(Named<Camera>("Rider").fieldOfView, 50, 1);
}
