/*
 * Flies drones, a helicopter, a balloon and a hovering cube through short levels, and checks where
 * they settle, how they break and what remains afterwards. Most drone tests share one pattern: a
 * QuadcopterMover sends the drone to a goal, time is advanced, and a helper confirms a steady
 * hover there. Objects are looked up by name, so the names inside the prefabs, such as Body, Hook
 * or Airframe, are part of what these tests rely on. The remaining tests use stuns, flashes and
 * direct calls to break things, then look for loose pieces, ropes and sounds.
 */
#include "creatures/Stunnable.h"
#include "finale/drone/NuvQuadcopterController.h"
#include "platform/geometry/Spline.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/render/renderers/LineRenderer.h"
#include "presentation/camera/CameraManager.h"
#include "props/PropTest.h"
#include "props/drones/HookGun.h"
#include "props/drones/PropPlugIn.h"
#include "props/drones/QuadcopterMover.h"
#include "props/flight/HeliumBalloon.h"
#include "props/photos/PolaroidCamera.h"

namespace {

class FlyingProps : public PropTest {
protected:
    // Looks the drone up anew at each call, so it stays valid after another LoadLevel. It needs a
    // drone in the level, whose behaviour sits on the object named Body.
    static QuadcopterBehavior& Drone() { return Named<QuadcopterBehavior>("Body"); }

    // Looks five times, 0.2 seconds apart, so a drone that merely passes through the point or is
    // still drifting fails one of the looks. The call takes one second of game time and allows a
    // heading error of 6 degrees.
    void ExpectHoveringAt(Vector3 point, Vector3 heading) {
        for (int look = 0; look < 5; ++look) {
            RunFor(0.2f);
            EXPECT_LT(Distance(At("Body"), point), 0.4f);
            EXPECT_LT(SpeedOf("Body"), 0.1f);
            EXPECT_LT(Angle(Named("Body").Forward(), heading), 6);
        }
    }
};
AT_BOTH_RATES(FlyingProps);

TEST_P(FlyingProps, ADroneTakesOffHoversAndTravelsInEachWay) {
    LoadLevel(R"(
        - {use: Flying/Drone, at: [3, 0, 2]}
        - {name: Goal}
        - {name: Lane, Spline: {points: [[0, 4, 0], [0, 6, 4], [4, 4, 4]]}}
        - {name: Sender, QuadcopterMover: {quadcopter: Body, goalTransform: Goal, useRotation: true}})");
    RunFor(2);
    ExpectHoveringAt(At("Target"), Vec3::BACK);

    using enum QuadcopterBehavior::TravelType;
    // Here seconds is the time by which the drone must have arrived. For the trip on the path, the
    // goal has to match the last point of Lane, which is (4, 4, 4).
    const struct {
        QuadcopterBehavior::TravelType type;
        bool onPath;
        float seconds;
        Vector3 goal, heading;
    } trips[] = {{Teleport, false, 0.05f, {-3, 3, 0}, Vec3::RIGHT},
                 {Animate, false, 1, {2, 5, 3}, Vec3::BACK},
                 {Animate, true, 5.6f, {4, 4, 4}, Vec3::LEFT},
                 {Fly, false, 3.5f, {-4, 3, 1}, Vec3::BACK}};
    QuadcopterMover& sender = Named<QuadcopterMover>("Sender");
    for (const auto& trip : trips) {
        // The durations all differ, so the number is enough to identify the failing trip.
        SCOPED_TRACE(trip.seconds);
        Named("Goal").SetPose(trip.goal, LookRotation(trip.heading));
        sender.travelType = trip.type;
        // The sender is reused, so the path is cleared again for trips without one; otherwise the
        // spline of the third trip would still be set for the fourth.
        sender.path = trip.onPath ? Named("Lane").Get<Spline>() : nullptr;
        sender.Move();
        RunFor(trip.seconds);
        EXPECT_LT(Distance(At("Body"), trip.goal), 0.4f);
        // On arrival the body must be back under physics, whichever way it travelled.
        EXPECT_FALSE(Named<Rigidbody>("Body").isKinematic);
        RunFor(1);
        ExpectHoveringAt(trip.goal, trip.heading);
    }
}

TEST_P(FlyingProps, ADroneCanBePutAtItsGoalFirstAndRaisesDustOnlyUnderPower) {
    LoadLevel(R"(
        - {use: Flying/Drone, at: [3, 0, 2], change: {Body: {QuadcopterBehavior: {dustParticleSystem: Grit}}}}
        - {name: Grit, ParticleSystem: {}}
        - {name: Goal, at: [-4, 4, 4], turn: 90}
        - {name: Sender, QuadcopterMover: {quadcopter: Body, goalTransform: Goal, travelType: Fly, teleportToDestinationOnStart: true}})");
    // The distance is checked before any time is run, so the move to the goal has to happen within
    // the call, even though the travel type is Fly.
    Named<QuadcopterMover>("Sender").Move();
    EXPECT_LT(Distance(At("Body"), At("Goal")), 0.01f);
    RunFor(2);
    ExpectHoveringAt(At("Goal"), Vec3::RIGHT);
    EXPECT_TRUE(Drone().dustParticleSystem->IsPlaying());
    Drone().isPowered = false;
    EXPECT_TRUE(RunUntil([] { return !Drone().dustParticleSystem->IsPlaying(); }, 3));
}

// Interrupts an animated trip after one second. The body must return to physics without a jump, at
// most 0.1 from where it was stopped. The goal itself outlives the stop: four seconds later the
// drone hovers there by its own flight.
TEST_P(FlyingProps, AStoppedTravelReleasesTheDroneWhereItIs) {
    LoadLevel(R"(
        - {use: Flying/Drone, at: [3, 0, 2]}
        - {name: Goal, at: [4, 4, 4], turn: 180}
        - {name: Lane, Spline: {points: [[-6, 4, 0], [4, 4, 4]]}}
        - {name: Sender, QuadcopterMover: {quadcopter: Body, goalTransform: Goal, travelType: Animate, path: Lane}})");
    Named<QuadcopterMover>("Sender").Move();
    RunFor(1);
    const Vector3 stoppedAt = At("Body");
    Drone().StopAllTravel();
    RunFrames();
    EXPECT_FALSE(Named<Rigidbody>("Body").isKinematic);
    EXPECT_LT(Distance(At("Body"), stoppedAt), 0.1f);
    RunFor(4);
    ExpectHoveringAt(At("Goal"), Vec3::BACK);
}

// Guards the goal transforms, which belong to the level and must not be dragged along by the
// drone. The sequence covers leaving Perch for Roost, being sent to Perch while already there, and
// leaving once more after that.
TEST_P(FlyingProps, APlaceThatADroneFliesToStaysPutWhenItTravelsOn) {
    LoadLevel(R"(
        - {use: Flying/Drone, at: [3, 0, 2]}
        - {name: Perch, at: [-4, 4, 1], turn: 90}
        - {name: Roost, at: [2, 5, -3]}
        - {name: ToPerch, QuadcopterMover: {quadcopter: Body, goalTransform: Perch, travelType: Fly}}
        - {name: ToRoost, QuadcopterMover: {quadcopter: Body, goalTransform: Roost, travelType: Animate}})");
    RunFor(2);
    for (const char* onward : {"ToRoost", "ToPerch", "ToRoost"}) {
        SCOPED_TRACE(onward);
        Named<QuadcopterMover>("ToPerch").Move();
        RunFor(3);
        Named<QuadcopterMover>(onward).Move();
        RunFor(3);
        EXPECT_LT(Distance(At("Perch"), {-4, 4, 1}), 0.001f);
        EXPECT_LT(Angle(Named("Perch").Forward(), Vec3::RIGHT), 0.1f);
        EXPECT_LT(Distance(At("Roost"), {2, 5, -3}), 0.001f);
        // The conversion to string_view makes this compare characters; two plain C strings would
        // be compared by address.
        ExpectHoveringAt(At(onward == std::string_view("ToRoost") ? "Roost" : "Perch"),
                         onward == std::string_view("ToRoost") ? Vec3::FORWARD : Vec3::RIGHT);
    }
}

TEST_P(FlyingProps, ALaunchedCameraStunsADroneWhichBreaksOnceAndCanBeSwallowed) {
    LoadLevel("- {use: Flying/Drone, at: [3, 0, 2]}\n- {use: Machines/InstantCamera, at: [-3, 0, 0]}", 1.7f);
    int breaks = 0;
    // The handler calls OnBreak again from inside the break event. The drone must ignore the
    // repeated call, or the count would rise above 1.
    Drone().onBreakEvent.Add(Drone(), [&] {
        ++breaks;
        Drone().OnBreak();
    });
    ASSERT_TRUE(Swallow("InstantCamera"));
    SteerTo({0.5f, 0, 2});
    Launch();
    ASSERT_TRUE(RunUntil([] { return Named("Cone").IsActive(); }, 2));
    ASSERT_TRUE(RunUntil([] { return Drone().isBroken; }, 4));
    RunFor(3);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(CountNamed("Photo(Clone)"), 1);
    for (const char* piece : {"Arm", "Tail", "Body"})
        EXPECT_LT(At(piece).y, 1) << piece;
    EXPECT_TRUE(Swallow("Body"));
}

// Each case hangs a trigger above the drone's starting place and checks whether it breaks the
// drone. The alternative pieces make this visible: a broken drone shows Cube and hides Body, an
// intact one the reverse. A grabber counts only with canGrab set, and a single polaroid flash
// isn't enough here.
TEST_P(FlyingProps, WhatTouchesADrone) {
    const std::pair<const char*, bool> cases[] = {{"tag: star", true},
                                                  {"RaccoonCopGrabber: {canGrab: true}", true},
                                                  {"RaccoonCopGrabber: {}", false},
                                                  {"tag: polaroid", false}};
    for (const auto& [thing, breaks] : cases) {
        // The doubled braces are literal ones for fmt, and the lone pair takes the text of the
        // case.
        LoadLevel(fmt::format(R"(
            - use: Flying/Drone
              at: [3, 0, 2]
              change: {{Body: {{QuadcopterBigBoy: {{}}, QuadcopterBehavior: {{useAlternativeBrokenPieces: true, brokenPieces: Cube}}}}}}
              children: [{{use: Test/Cube}}]
            - {{at: [3, 4, 2], SphereCollider: {{isTrigger: true}}, {}}})",
                              thing));
        RunFor(1);
        EXPECT_EQ(Named("Cube").IsActive(), breaks) << thing;
        EXPECT_NE(Named("Body").IsActive(), breaks) << thing;
    }
}

// Complements the polaroid case above, where the drone was not stunned beforehand. Flash stays
// inactive until 1.5 seconds after the stun, so it can't take effect early and must arrive while
// the stun still lasts.
TEST_P(FlyingProps, TheMiniBossFallsToASecondFlashWhileItIsStunned) {
    LoadLevel(R"(
        - use: Flying/Drone
          at: [3, 0, 2]
          change: {Body: {QuadcopterBigBoy: {}, Stunnable: {_type: Timer, onStun: self.Honk}}}
        - {name: Flash, at: [3, 4, 2], active: false, tag: polaroid, SphereCollider: {isTrigger: true}})");
    Named<Stunnable>("Body").OnStun();
    RunFor(1.5f);
    Named("Flash").SetActive(true);
    EXPECT_TRUE(RunUntil([] { return Drone().isBroken; }, 0.2f));
}

TEST_P(FlyingProps, APlayersDroneShowsItsRemoteAndPlugsInWhatItFliesTo) {
    LoadLevel(R"(
        - {use: Flying/Drone, at: [3, 0, 2], change: {Body: {QuadcopterBehavior: {moveType: Direct}}}}
        - {name: Socket, at: [0, 2, 5]}
        - {use: Test/Cube, at: [3, 3.8, -1], tag: mouse, FallState: {freezeUntilCamera: 1}, PropPlugIn: {pluginPosition: Socket}})");
    EXPECT_TRUE(RM::nuvQuadcopterController->GetUIActive());
    Drone().Honk();
    EXPECT_TRUE(Audio::IsPlaying("Quadcopter Honk"));
    // No time passes between these calls, so they move the control target ahead all at once, and
    // the drone follows it during the three seconds after them. That takes it to the cube.
    for (int step = 0; step < 50; ++step)
        Drone().UpdateDirectControlTarget(Vec3::FORWARD, 0);
    RunFor(3);
    // Exact equality is intended: a plugged-in object is placed on the socket, not just brought
    // near it.
    EXPECT_EQ(At("Cube"), At("Socket"));

    PropPlugIn& plug = Named<PropPlugIn>("Cube");
    plug.OnUnplug();
    plug.OnPlugIn();
    RunFor(1);
    EXPECT_LT(At("Cube").y, 0.1f) << "not until it has been down the hole";
}

TEST_P(FlyingProps, AHookGunFiresReelsInHoldsFireWhileStunnedAndDropsWithItsDrone) {
    // Covers a gun on its own and one carried by a drone. A std::string is used so that the
    // comparison with a literal further down goes by content.
    for (const std::string kind : {"HookGun", "HookDrone"}) {
        SCOPED_TRACE(kind);
        LoadLevel(fmt::format("- {{use: Flying/{}, at: [4, 0, 5]}}", kind));
        HookGun& gun = Named<HookGun>("Gun");
        const auto isHome = [] { return Distance(At("Hook"), At("Muzzle")) < 0.05f; };
        gun.Init();
        ASSERT_TRUE(RunUntil([] { return Distance(At("Hook"), At("Mark")) < 0.7f; }, 3));
        gun.SetStunned(true);
        // The stun comes while the hook is out. It must still be reeled in, and then rest at the
        // muzzle for five seconds without a new shot.
        ASSERT_TRUE(RunUntil(isHome, 7));
        RunFor(5);
        EXPECT_TRUE(isHome());
        EXPECT_LT(SpeedOf("Hook"), 0.1f);
        gun.SetStunned(false);
        EXPECT_TRUE(RunUntil([&] { return !isHome(); }, 2.2f));

        // Breaks whichever part carries the assembly: the gun itself, or the drone above it.
        // Either way the joint and the rope must go, and the gun and hook must fall.
        kind == "HookGun" ? gun.OnBreak() : Drone().OnBreak();
        RunFor(4);
        EXPECT_FALSE(Named("Gun").Get<Joint>() || World::Find("Rope"));
        EXPECT_LT(std::max(At("Gun").y, At("Hook").y), 1.2f);
    }
}

TEST_P(FlyingProps, AHelicopterCirclesUntilAStunBurstsIt) {
    LoadLevel("- {use: Flying/Helicopter, at: [0, 0, 3]}", 2);
    // Starts as a box of no size at the airframe and grows with the cabin's position over 24
    // looks, 12 seconds in all. More than 8 wide and less than 1 high then means a level circuit.
    Bounds flown{At("Airframe"), {}};
    for (int look = 0; look < 24; ++look) {
        RunFor(0.5f);
        flown.Encapsulate(At("Cabin"));
        EXPECT_GT(Named("Cabin").Up().y, 0.9f);
        // The nose may lag the direction of flight in the turn, but by less than 45 degrees.
        EXPECT_LT(Angle(Named("Cabin").Forward(), Named<Rigidbody>("Airframe").Velocity()), 45);
    }
    EXPECT_GT(flown.Size().x, 8);
    EXPECT_LT(flown.Size().y, 1);

    Named<Stunnable>("Airframe").OnStun();
    RunFor(3);
    // The engine sound must outlast the burst and stop by the time the three pieces have been
    // swallowed.
    EXPECT_TRUE(Audio::IsPlaying("Helicopter Flying"));
    for (const char* piece : {"Rotor", "Cabin", "Tail"})
        EXPECT_TRUE(Swallow(piece)) << piece;
    EXPECT_FALSE(Audio::IsPlaying("Helicopter Flying"));
}

// The wobble is switched off so that heights can be compared. Moving from hoverHeight 0.2 to
// objectFollowHeight -0.1 lowers the target by 0.3, which is just the difference between the
// expected 0.08 and -0.22.
TEST_P(FlyingProps, AHoveringThingFollowsTheHoleThatItTouches) {
    LoadLevel(R"(
        - use: Test/Cube
          at: [3, 0, 0]
          Rigidbody: {drag: 3, freezeRotation: xyz}
          Hover: {hoverHeight: 0.2, objectFollowHeight: -0.1, heightWobble: 0, followHole: true, followForce: 30})");
    EXPECT_NEAR(At("Cube").y, 0.08f, 0.02f);
    SteerTo({3, 0, 0});
    SteerTo({0, 0, 2}, 3);
    EXPECT_LT(HoleDistanceTo(At("Cube")), 0.3f);
    EXPECT_NEAR(At("Cube").y, -0.22f, 0.05f);
}

TEST_P(FlyingProps, ABalloonSwaysOnItsStringUntilThatIsCut) {
    LoadLevel("- {use: Flying/Balloon, at: [3, 0, 0]}");
    const Vector3 before = At("Skin");
    RunFor(3);
    EXPECT_NEAR(At("Skin").y, 2.4f, 0.2f);
    EXPECT_GT(Distance(At("Skin"), before), 0.03f);
    // Point 1 of the line is the end of the string at the peg; at() throws if the line has fewer
    // than two points.
    EXPECT_LT(Distance(Named<LineRenderer>("Skin").positions.at(1), At("Peg")), 0.2f);
    Named<HeliumBalloon>("Skin").Break();
    RunFor(2);
    // Once cut loose, the balloon rises from about 2.4 to above 5, and its string goes with the
    // joint.
    EXPECT_GT(At("Skin").y, 5);
    EXPECT_FALSE(Named("Skin").Get<LineRenderer>());
}

// The loop is set to start at camera index 1, so there must be no photo before NextCamera. Five
// seconds leave time for more than two shots at the configured interval of 1, which makes the
// limit of two photo objects the thing that stops it.
TEST_P(FlyingProps, APhotographerWaitsForItsShotAndRunsOutOfFilm) {
    LoadLevel(R"(
        - use: Machines/InstantCamera
          at: [3, 0, 0]
          PolaroidCamera: {_mode: PhotographerLoop, minCameraForPhotographerLoop: 1, photographerLoopShotTimeRange: 1, maxPhotoObjects: 2})");
    EXPECT_EQ(CountNamed("Photo(Clone)"), 0);
    RM::cameraManager->NextCamera();
    RunFor(5);
    EXPECT_EQ(CountNamed("Photo(Clone)"), 2);
}

} // namespace
