/*
 * Steers the hole over and past zones and toys that react to it, or lets things fall through
 * triggers, and checks which events come, in what order and how often. Several tests have
 * listeners write marks into a string or raise a counter, so that a missing, doubled or misplaced
 * event shows in one comparison. Time passes while SteerTo moves the hole, so delays can already
 * be running when it returns. Near and far positions are visited in turn, because many props must
 * also return to rest.
 */
#include "hole/HoleTriggerTop.h"
#include "platform/physics/joints/HingeJoint.h"
#include "presentation/camera/CameraManager.h"
#include "props/PropTest.h"
#include "props/hacking/Hackable.h"
#include "props/reactive/HoleAnimTrigger.h"
#include "props/reactive/Trailer.h"
#include "props/triggers/PropTriggerEvent.h"
#include "props/triggers/TriggerEvent.h"

using TriggeredProps = PropTest;
AT_BOTH_RATES(TriggeredProps);

TEST_P(TriggeredProps, OverlappingDelaysFireOnceAndWaitOutAPause) {
    LoadLevel("- {name: Zone, at: [4, 1, 0], SphereCollider: {radius: 0.9, isTrigger: true}, TriggerEvent: "
              "{invokeDelay: 2}}");
    TriggerEvent& zone = Named<TriggerEvent>("Zone");
    int fired = 0;
    zone._onTriggerEnter.Add(zone, [&] { ++fired; });
    SteerTo({4, 0, 0});
    // This second entry comes while the delay of the first is still running.
    zone.ForceTriggerEnter();
    Time::SetScale(0);
    // The pause is longer than the delay of 2, so a delay that ignored the time scale would fire
    // here.
    RunFor(3);
    EXPECT_EQ(fired, 0);
    Time::SetScale(1);
    // Less than the full delay is enough, because it began when the hole entered, before SteerTo
    // had returned.
    RunFor(1.6f);
    EXPECT_EQ(fired, 1);
    // By now a delay started by the second entry would have run out as well.
    RunFor(2);
    EXPECT_EQ(fired, 1);
}

TEST_P(TriggeredProps, TagsFilterEventsAndOnceMeansOnce) {
    LoadLevel(R"(
        - {name: Every, at: [4, 0, 0], SphereCollider: {isTrigger: true}, PropTriggerEvent: {tags: [cat, hole]}}
        - {name: Once, at: [4, 0, 0], SphereCollider: {isTrigger: true}, PropTriggerEvent: {tags: [hole], onlyOnce: true}}
        - {name: Other, at: [4, 0, 0], SphereCollider: {isTrigger: true}, PropTriggerEvent: {tags: [cat]}})");
    std::map<std::string, std::string> log;
    for (const Ref<PropTriggerEvent> zone : World::FindAll<PropTriggerEvent>()) {
        // References into a std::map stay valid while other entries are added, so the listeners
        // can keep this one.
        std::string& own = log[zone->Owner().Name()];
        zone->triggerEnterEvent.Add(*zone, [&own] { own += "("; });
        // Stay events repeat for as long as the hole is inside, so a run of them is written as one
        // dash; otherwise the log would depend on the frame rate.
        zone->triggerStayEvent.Add(*zone, [&own] { own += own.ends_with('-') ? "" : "-"; });
        zone->triggerExitEvent.Add(*zone, [&own] { own += ")"; });
    }
    for (const float x : {4, 0, 4, 0})
        SteerTo({x, 0, 0});
    // One matching tag out of two is enough, and each of the two visits gives enter, stay and
    // exit.
    EXPECT_EQ(log["Every"], "(-)(-)");
    // With onlyOnce, the first enter event is the last event of any kind: neither stay nor exit
    // follows it.
    EXPECT_EQ(log["Once"], "(");
    EXPECT_EQ(log["Other"], "");
}

TEST_P(TriggeredProps, WhatFallsInsideADontCollectZoneIsNotSwallowed) {
    LoadLevel(R"(
        - {at: [4, -5, 0], BoxCollider: {size: [3, 9.8, 3], isTrigger: true}, DontCollectTrigger: {}}
        - {use: Test/Cube, at: [4, 0, 0]}
        - {at: [-4, 1.5, 0], BoxCollider: {isTrigger: true}, DontCollectTrigger: {}}
        - {use: Test/Ball, at: [-4, 1.3, 0]})");
    // The zone reaches from y = -9.9 to -0.1, so the cube is inside it all the way down and passes
    // the collecting height without being collected.
    EXPECT_FALSE(Swallow("Cube"));
    EXPECT_LT(At("Cube").y, FallState::COLLECT_Y_POS);
    EXPECT_TRUE(Swallow("Ball")) << "it had left its zone";
}

TEST_P(TriggeredProps, OnlyTheOneObjectKillsTheHinge) {
    LoadLevel(R"(
        - {name: Sign, at: [-4, 3, 3], Rigidbody: {}, HingeJoint: {}}
        - {at: [4, 1.5, 3], BoxCollider: {isTrigger: true}, KillJointTrigger: {jointToKill: Sign, objToTrigger: Ball}}
        - {use: Test/Cube, at: [4, 3, 3]}
        - {use: Test/Ball, at: [6, 0, 3]})");
    EXPECT_TRUE(Named("Sign").Get<HingeJoint>());
    // The ball is put where the cube started, over the same trigger, so what differs is the object
    // and not the way it falls.
    Named("Ball").SetPosition({4, 3, 3});
    RunFor(1);
    EXPECT_FALSE(Named("Sign").Get<HingeJoint>());
}

TEST_P(TriggeredProps, ATerminalHoldsTheHoleForEachHackAndCompletesAfterTheLast) {
    LoadLevel("- {use: Toys/Terminal, at: [4, 0, 3], Hackable: {attemptsRequired: 2}}");
    Hackable& terminal = Named<Hackable>("Terminal");
    std::string log;
    terminal.onHackAttemptStart.Add(terminal, [&] { log += "("; });
    terminal.onHackAttemptEnd.Add(terminal, [&] { log += ")"; });
    terminal.onHackComplete.Add(terminal, [&] { log += "!"; });

    // Reaching the pad starts the first hack, so the call below comes in the middle of it.
    SteerTo(At("Pad"));
    terminal.OnHackAttempt();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Attempted hack while hack was in progress"));
    SteerTo({-3, 0, 0});
    // The hole was steered to x = -3 but is still at the pad, as the hack holds it.
    EXPECT_LT(HoleDistanceTo(At("Pad")), 1.2f);
    // Each round waits for a hack to end, leaves and comes back. The first return starts the
    // second hack; the second return comes after completion and must add nothing to the log.
    for (int visit = 0; visit < 2; ++visit) {
        RunFor(6);
        SteerTo({-3, 0, 0});
        SteerTo(At("Pad"));
    }
    EXPECT_EQ(log, "()()!");
    EXPECT_FALSE(RM::holeMovement->GetDisableMovement());
}

TEST_P(TriggeredProps, ABollardHopsIntoALargeEnoughHoleAndCountsOnce) {
    LoadLevel("- {use: Toys/Bollard, at: [4, 0, 0], FallState: {scaleModifier: 1, winOnCollected: false}}");
    EXPECT_FALSE(Swallow("Bollard"));
    // The hole is still too small, and the bollard must not even have stirred, hence the exact
    // comparison.
    EXPECT_EQ(At("Bollard"), Vector3(4, 0, 0));
    SteerTo({0, 0, 0});
    RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, 2);
    EXPECT_TRUE(Swallow("Bollard"));
    // The long wait gives a second count time to happen, which would show in the scale below.
    RunFor(10);
    EXPECT_FALSE(IsOn("Bollard"));
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 2.5f);
}

TEST_P(TriggeredProps, ALeverIsThrownByRestingOnItsSpotButNotByPassingOver) {
    LoadLevel("- {use: Toys/Lever, at: [3, 0, 0]}");
    HoleAnimTrigger& lever = Named<HoleAnimTrigger>("Lever");
    int thrown = 0;
    lever.onEndAnim.Add(lever, [&] { ++thrown; });
    // The way to x = 7 leads over the lever at x = 3 without a stop.
    SteerTo({7, 0, 0}, 0.4f);
    RunFor(1);
    EXPECT_EQ(thrown, 0);
    SteerTo({3, 0, 0});
    RunFor(3);
    EXPECT_EQ(thrown, 1);
    EXPECT_NEAR(Named("Stick").LocalEulerAngles().z, 70, 1);
    // A new animation plays at once, without the hole leaving and returning, and reports its end
    // like the first.
    lever.SetNewAnimation("Throw");
    RunFor(1.5f);
    EXPECT_EQ(thrown, 2);
}

TEST_P(TriggeredProps, TheTenantDucksWhileTheHoleIsNearAndForGoodAfterAFire) {
    LoadLevel("- {use: Toys/Trailer, at: [5, 0, 4]}");
    // Out means that the tenant is up and the hatch points down, so the negated check passes as
    // soon as one of the two no longer holds.
    const auto isOut = [] { return At("Tenant").y > 2 && Named("Hatch").Forward().y < -0.9f; };
    EXPECT_TRUE(isOut());
    SteerTo({5, 0, 1.5f});
    EXPECT_FALSE(isOut());
    SteerTo({0, 0, 0});
    EXPECT_TRUE(isOut());
    // The hole is far away at this point, so it is the fire alone that sends the tenant in.
    Named<FallState>("Trailer").onCatchFire.Invoke();
    RunFor(1);
    EXPECT_FALSE(isOut());
}

TEST_P(TriggeredProps, TheHoleDrinksUpOnlySmallerHoles) {
    LoadLevel(R"(
        - {use: Toys/SceneHole, name: Equal, at: [-4, 0, 0]}
        - {use: Toys/SceneHole, name: Smaller, at: [4, 0, 0], scale: [0.7, 1, 0.7]})");
    // The order matters: the smaller hole makes the player's grow to 1.125, after which the equal
    // one would be smaller too.
    for (const char* hole : {"Equal", "Smaller"}) {
        SteerTo(At(hole));
        RunFor(2);
    }
    EXPECT_EQ(Named("Equal").LocalScale(), Vec3::ONE);
    EXPECT_FALSE(IsOn("Smaller"));
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1.125f);
}

TEST_P(TriggeredProps, ASmallerHoleIsSafeWhileTheCameraMoves) {
    LoadLevel("- {use: Toys/SceneHole, at: [4, 0, 0], scale: [0.7, 1, 0.7]}");
    RM::cameraManager->NextCamera();
    while (RM::cameraManager->GetMoving()) {
        // The size is checked right after the camera was found moving and before the next frame,
        // as that frame may end the move and let the shrinking begin.
        ASSERT_FLOAT_EQ(Named("SceneHole").LocalScale().x, 0.7f);
        // The small hole is put under the player's again for each frame, so nothing but the
        // camera's move keeps it from being drunk.
        Named("SceneHole").SetPosition(WithY(RM::holePos, 0));
        RunFrames();
    }
    EXPECT_TRUE(RunUntil([] { return !IsOn("SceneHole"); }, 2));
}

TEST_P(TriggeredProps, TheGolfFlagRisesOverTheHoleAndOnlyThenDoesTheBallCount) {
    LoadLevel(R"(
        - {use: Toys/GolfHole, at: [4, 0, 0]}
        - {use: Toys/GolfBall, at: [4, 0, 0], FallState: {winOnCollected: true}}
        - {use: Test/Cube, at: [-5, 0, 5], FallState: {winOnCollected: true}})");
    const FallState& ball = Named<FallState>("GolfBall");
    // The level asks for true, but the ball lying at the golf hole has had it taken away until the
    // flag is up.
    EXPECT_FALSE(ball.winOnCollected);
    EXPECT_TRUE(Swallow("GolfBall"));
    EXPECT_TRUE(ball.winOnCollected);
    EXPECT_NEAR(At("Flag").y, 1.2f, 0.01f);
    // The raised flag goes with hittingSolid, and both have to be undone when the hole leaves.
    EXPECT_TRUE(RM::holeTriggerTop->hittingSolid);
    SteerTo({0, 0, 0});
    EXPECT_NEAR(At("Flag").y, 0, 0.01f);
    EXPECT_FALSE(RM::holeTriggerTop->hittingSolid);
}

TEST_P(TriggeredProps, APennantRidesWithTheHoleAndBobsOnlyWhileItMoves) {
    LoadLevel("- {use: Toys/HoleFlag}");
    const float before = At("Pennant").y;
    SteerTo({6, 0, 2});
    // The pennant gets half a second to catch up with the hole and stop bobbing.
    RunFor(0.5f);
    EXPECT_LT(HoleDistanceTo(At("Pennant")), 0.05f);
    // It stops at whatever height the bobbing has reached and does not go back to the old one.
    EXPECT_NE(At("Pennant").y, before);
    EXPECT_LT(Jitter("Pennant"), STILL);
}
