/*
 * Checks props held by hinges, springs and ropes: that they rest without trembling, give way to
 * the right trigger and come to rest again. Jitter against STILL is the recurring test for rest,
 * taken before a prop is disturbed and often again afterwards. In between, the hole or a launched
 * object acts on the prop and time is run until it has settled.
 */
#include "core/Layer.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/physics/joints/SpringJoint.h"
#include "props/PropTest.h"
#include "props/cords/Drawstring.h"
#include "props/cords/Sandbag.h"

using JointedProps = PropTest;
AT_BOTH_RATES(JointedProps);

TEST_P(JointedProps, AShelfHoldsItsLoadUntilItIsHitFromBelow) {
    LoadLevel(R"(
        - {use: Toys/Shelf, at: [3, 2.5, 4]}
        - {use: Test/Cube, at: [3.6, 2.56, 3.6]}
        - {use: Test/Ball, at: [-2, 0, 0], FallState: {detailObject: false}})");
    EXPECT_LT(Jitter("Board"), STILL);
    EXPECT_NEAR(At("Cube").y, 2.55f, 0.03f);

    // The ball comes up beneath the board. The board must then hang at -70 degrees on its new
    // layer, with its bracket turned aside and the cube on the floor.
    LaunchFrom("Ball", {2.6f, 0, 3.6f});
    RunFor(7);
    EXPECT_LT(At("Cube").y, 0.6f);
    EXPECT_NEAR(Named<HingeJoint>("Board").Angle(), -70, 2);
    EXPECT_EQ(Named("Board").Layer(), Layer::SelfCollision);
    EXPECT_NEAR(Named("Bracket").LocalEulerAngles().y, 90, 0.1f);
    EXPECT_LT(Jitter("Board"), STILL);
}

TEST_P(JointedProps, AShelfCanBeDroppedByAnEvent) {
    LoadLevel("- {use: Toys/Shelf, at: [3, 2.5, 4]}");
    Named("Shelf").Send("ForceShelfHit");
    // No time is run after Send, so the bracket has to turn within the call. The board needs
    // physics to swing and gets up to a second.
    EXPECT_NEAR(Named("Bracket").LocalEulerAngles().y, 90, 0.1f);
    EXPECT_TRUE(RunUntil([] { return Named<HingeJoint>("Board").Angle() < -60; }, 1));
}

TEST_P(JointedProps, TheRimSpringsAMousetrapAndTheCheeseFliesFree) {
    LoadLevel("- {use: Toys/Mousetrap, at: [3, 0, 0], FallState: {winOnCollected: false}}", 0.5f);
    EXPECT_LT(Jitter("Mousetrap"), STILL);
    EXPECT_TRUE(Named("Cheese").Parent()) << "the ground does not spring it";

    // Stops short of the trap at x 3, so that it is the rim that reaches it.
    SteerTo({2.3f, 0, 0}, 0.3f);
    EXPECT_TRUE(RunUntil([] { return At("Cheese").y > 1; }, 1));
    SteerTo({-3, 0, 0});
    RunFor(2);
    // The arm's right axis and the trap's must point opposite ways along x, which shows that the
    // arm has swung over to the other side.
    EXPECT_LT(Named("Arm").TransformDirection(Vec3::RIGHT).x * Named("Mousetrap").Right().x, 0);

    // Puts the cheese far from the trap before the trap is swallowed. If the two were still
    // linked, the cheese would be pulled down with it; instead it must stay on the ground and be
    // swallowed separately.
    Named("Cheese").SetPosition({-5, 0.3f, 4});
    RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, 1.5f);
    RunFor(1);
    EXPECT_TRUE(Swallow("Mousetrap"));
    EXPECT_GT(At("Cheese").y, -0.05f);
    EXPECT_TRUE(Swallow("Cheese"));
}

TEST_P(JointedProps, ATetherSnapsWhenItsBallSinks) {
    LoadLevel("- {use: Toys/Tether, at: [3, 0, 2]}");
    EXPECT_LT(Jitter("Ball"), STILL);
    EXPECT_TRUE(Swallow("Ball"));
    EXPECT_FALSE(World::Find("Rope"));
}

// Far starts 2 below Post with a breakDistance of 1, so its spring must already be gone after
// loading. Pinned has no connected body to measure against and must keep its hinge despite the
// same limit.
TEST_P(JointedProps, AJointBreaksByDistanceOnlyIfItHoldsAnotherBody) {
    LoadLevel(R"(
        - {name: Post, at: [4, 3, 4], Rigidbody: {isKinematic: true}}
        - {name: Far, at: [4, 1, 4], Rigidbody: {}, SpringJoint: {connectedBody: Post}, JointHelper: {_joint: self, breakDistance: 1}}
        - {name: Pinned, at: [-4, 2, 4], Rigidbody: {}, HingeJoint: {}, JointHelper: {_joint: self, breakDistance: 1}})");
    EXPECT_FALSE(Named("Far").Get<SpringJoint>());
    EXPECT_TRUE(Named("Pinned").Get<HingeJoint>());
}

TEST_P(JointedProps, TheHolePullsACordOncePerVisitAndNeverADisabledOne) {
    for (const char* cord : {"Drawstring", "Sandbag"}) {
        LoadLevel(fmt::format("- {{use: Toys/{}, name: Cord, at: [4, 0, 2]}}", cord));
        Drawstring& drawstring = Named<Drawstring>("Cord");
        Sandbag& events = Named<Sandbag>("Cord");
        // The handle hangs at 3.84 minus the current maximum. The pulled value 5 gives -1.16, the
        // value 1 set for the disabled state gives 2.84, and the resting height of 0.84
        // corresponds to 3.
        events.overrideMaxYOnPulled = true;
        events.overrideMaxYPulled = 5;
        // Both events append to one string, so a single comparison checks their number as well as
        // their order.
        std::string log;
        events.onPulledDown.Add(events, [&] { log += "pull "; });
        events.onIdleDown.Add(events, [&] { log += "release "; });
        EXPECT_LT(Jitter("Handle"), STILL);

        SteerTo({4, 0, 2});
        RunFor(2);
        EXPECT_EQ(log, "pull ");
        EXPECT_NEAR(At("Handle").y, -1.16f, 0.1f) << "a pulled cord is let out further";
        EXPECT_LT(Jitter("Handle"), STILL);
        SteerTo({-2, 0, 2});
        RunFor(8);
        EXPECT_EQ(log, "pull release ");
        EXPECT_LT(Distance(At("Handle"), {4, 0.84f, 2}), 0.1f);
        EXPECT_LT(Jitter("Handle"), STILL);

        drawstring.SetState(DrawstringState::Disabled);
        drawstring.SetDisabledMaxY(1);
        SteerTo({4, 0, 2});
        RunFor(2);
        EXPECT_NEAR(At("Handle").y, 2.84f, 0.1f);
        // The log is unchanged although the hole was under the cord for another two seconds: a
        // disabled cord moves to its own height but reports nothing.
        EXPECT_EQ(log, "pull release ");
    }
}

TEST_P(JointedProps, WhatIsLaunchedIntoTheTireRidesAndFliesOffWithIt) {
    LoadLevel(R"(
        - {use: Toys/TireSwing, at: [1, 0, 3]}
        - {use: Test/Cube, at: [-2, 0, 0], FallState: {detailObject: false}})");
    EXPECT_LT(Jitter("Tire"), STILL);
    LaunchFrom("Cube", {3.1f, 0, 3});
    ASSERT_TRUE(RunUntil([] { return At("Tire").x < 1.5f; }, 3));
    // The cube must sit at the tire's centre while riding. Twenty seconds later both must lie near
    // the ground on the negative side, having flown off together.
    EXPECT_LT(Distance(At("Cube"), At("Tire")), 0.1f);
    RunFor(20);
    for (const char* flung : {"Cube", "Tire"}) {
        EXPECT_LT(At(flung).x, 0) << flung;
        EXPECT_NEAR(At(flung).y, 0.3f, 0.35f) << flung;
    }
    EXPECT_LT(Jitter("RopeEnd"), STILL);
}

TEST_P(JointedProps, APressPushesTheTurtlesSwingWhichThenComesToRest) {
    LoadLevel("- {use: Toys/TurtleSwing, at: [3, 0, 3]}");
    PressAt({3, 0.75f, 3});
    // The absolute value accepts a swing in either direction.
    EXPECT_TRUE(RunUntil([] { return std::abs(Named<HingeJoint>("Seat").Angle()) > 20; }, 1));
    RunFor(20);
    EXPECT_NEAR(Named<HingeJoint>("Seat").Angle(), 0, 3);
    EXPECT_LT(Jitter("Seat"), STILL);
}
