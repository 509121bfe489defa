/*
 * Brings the hole to props in small levels and checks what falls in, what stays out and what a
 * swallow sets off: growth, events, camera moves and the win. Swallow reports whether the thing
 * went in, so a refusal can be checked as well as a success, while GetInHole is polled where a
 * thing should fall without further steering. Most levels are YAML text, some with a hole size
 * after it, and the hole is reached through RM. Loops that load a level for each case restart
 * first, so sizes and props do not carry over.
 */
#include "core/Layer.h"
#include "core/level/Game.h"
#include "hole/HoleTriggerTop.h"
#include "hole/respawn/EatStuckObject.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/camera/CameraManager.h"
#include "support/LevelTest.h"

namespace {

using Swallowing = LevelTest;
using Action = HoleScale::ScaleAction;

TEST_F(Swallowing, WhatFitsFallsInAndTheHoleGrowsWithABounce) {
    LoadLevel(R"(
        - {use: Test/Cube, at: [3, 0, 1], FallState: {scaleModifier: 1, onCollected: Lamp.SetActive(true)}}
        - {name: Lamp, active: false})");
    ASSERT_TRUE(Swallow("Cube"));
    EXPECT_TRUE(Named("Lamp").IsActive());
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1.5f);

    // The bounce is brief, so the width is sampled every frame for 60 frames. It has to pass 1.6
    // on the way and then settle at exactly 1.5, the size that GetScale gave at once.
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        widest = std::max(widest, RM::hole->LocalScale().x);
    }
    EXPECT_GT(widest, 1.6f);
    EXPECT_FLOAT_EQ(RM::hole->LocalScale().x, 1.5f);

    // By now the cube lies on the floor below, and the size is read again to show that one thing
    // counts for one step.
    RunFor(5);
    EXPECT_NEAR(Named("Cube").Position().y, FallState::FLOOR_Y_POS, 0.1f);
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1.5f);
}

TEST_F(Swallowing, WhatIsTooLargeIsLeftStandingWhereItWas) {
    // A large cube, a slab only 0.3 high and a ball. The slab shows that being low is not enough
    // to fit when the width does not.
    for (const char* prop : {"{use: Test/Cube, name: Big, at: [0, 0, 4], scale: 4}",
                             "{use: Test/Cube, name: Big, at: [0, 0, 4], scale: [4, 0.3, 4]}",
                             "{use: Test/Ball, name: Big, at: [0, 0, 4], scale: 4}"}) {
        SCOPED_TRACE(prop);
        Restart();
        LoadLevel(fmt::format("- {}", prop), 0.6f);
        EXPECT_FALSE(Swallow("Big"));
        // The hole is taken away again before the checks, because the prop must be left standing,
        // on its usual layer, once the hole has gone. It may have been nudged, but by less than 2.
        SteerTo({6, 0, 4});
        RunFor(0.5f);
        EXPECT_LT(Length(WithY(Named("Big").Position(), 0) - Vector3(0, 0, 4)), 2);
        EXPECT_GT(Named("Big").Position().y, -0.05f);
        EXPECT_EQ(Named("Big").Layer(), Layer::Default);
    }
}

TEST_F(Swallowing, ALongThingTipsInFromItsEnd) {
    LoadLevel("- {use: Test/Plank, at: [3.7, 0, 0]}", 1.2f);
    // The hole stops 0.7 short of the plank's position at 3.7, so it is under one end and not the
    // middle.
    SteerTo({3, 0, 0});
    EXPECT_TRUE(RunUntil([] { return Named<FallState>("Plank").GetInHole(); }, 5));
}

TEST_F(Swallowing, WhatIsFallingStaysInTheShaftOfAHoleThatDartsAway) {
    LoadLevel("- {use: Test/Ball, at: [2, 0, 0]}");
    RM::holeMovement->SetCurrentTarget({2, 0, 0});
    // The ball has to be well below the ground before the target jumps 8 units away, or it would
    // simply be left behind on the surface.
    ASSERT_TRUE(RunUntil([] { return Named("Ball").Position().y < -0.6f; }));
    RM::holeMovement->SetCurrentTarget({-6, 0, 0});
    // The loop also ends if the ball comes back up to ground level, and the check after it tells
    // that failure from a proper fall. In each frame the ball must stay within 1.2 of the moving
    // hole.
    while (!Named<FallState>("Ball").GetInHole() && Named("Ball").Position().y < 0) {
        RunFrames();
        ASSERT_LT(HoleDistanceTo(Named("Ball").Position()), 1.2f);
    }
    EXPECT_TRUE(Named<FallState>("Ball").GetInHole());
}

TEST_F(Swallowing, AHiddenHoleTakesNothingUntilItShowsAgain) {
    LoadLevel("- {use: Test/Cube, at: [3, 0, 0]}");
    RM::holeScale->Hide();
    EXPECT_FALSE(Swallow("Cube"));
    RM::holeScale->Show();
    // There is no second Swallow: the failed one has already brought the hole to the cube, and
    // showing it must be enough.
    EXPECT_TRUE(RunUntil([] { return Named<FallState>("Cube").GetInHole(); }, 3));
}

TEST_F(Swallowing, SizeFollowsItsSteps) {
    struct Case {
        const char* story;
        std::vector<std::pair<Action, float>> steps;
        float size;
    };
    // Each case starts at 0.6. Down and zero both stop at 0.15. Two shrinks need two unshrinks, so
    // after one the size is still 0.5. Growth of 2 during a shrink is dropped, and the unshrink
    // goes back to 0.6. An unshrink with nothing to undo must not upset the count, so the later
    // shrink by 0.8 still takes hold and gives 0.4.
    const Case cases[] = {
        {"never closes", {{Action::down, 1}}, 0.15f},
        {"zero", {{Action::zero, 1}}, 0.15f},
        {"shrinks nest", {{Action::shrink, 1}, {Action::shrink, 1}, {Action::unshrink, 1}}, 0.5f},
        {"growth while shrunk is lost", {{Action::shrink, 1}, {Action::up, 2}, {Action::unshrink, 1}}, 0.6f},
        {"a stray unshrink", {{Action::unshrink, 1}, {Action::up, 1}, {Action::shrink, 0.8f}}, 0.4f},
    };
    for (const Case& test : cases) {
        Restart();
        LoadLevel("", 0.6f);
        for (const auto& [action, modifier] : test.steps)
            RM::holeScale->ChangeScale(action, modifier);
        EXPECT_NEAR(RM::holeScale->GetScale(), test.size, 1e-5f) << test.story;
    }
}

TEST_F(Swallowing, ASnapToTheStartTakesTheAuthoredSizeAndOneStep) {
    LoadLevel("", 0.6f);
    RM::holeScale->ChangeScale(Action::up, 4);
    RM::holeScale->SnapToStart();
    // The result depends neither on the 0.6 loaded here nor on the four steps up: it is a size of
    // 1 and one step of 0.5.
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1.5f);
    RunFor(2);
    EXPECT_NEAR(RM::holeScale->Owner().LocalScale().x, 1.5f, 0.01f);
}

TEST_F(Swallowing, AThingSentBackToWhereItBeganSleepsThereIfItBeganAsleep) {
    LoadLevel(R"(
        - {use: Test/Cube, name: Sleeper, at: [3, 0, 2], FallState: {startSleeping: true}}
        - {use: Test/Cube, name: Waker, at: [-3, 0, 2]})");
    for (const char* name : {"Sleeper", "Waker"}) {
        SceneObject& cube = Named(name);
        const Vector3 start = cube.Position();
        // The cube is lifted and given a moment to fall, so it has some speed when it is sent
        // back.
        cube.SetPosition(start + Vector3{0, 2, 1});
        RunFor(0.1f);
        cube.Get<FallState>()->MoveToOriginalPosition();
        EXPECT_LT(Distance(cube.Position(), start), 0.01f) << name;
        // Wrapping the literal in a string_view compares the characters. Two plain pointers would
        // be compared by address.
        EXPECT_EQ(cube.Get<Rigidbody>()->IsSleeping(), name == std::string_view("Sleeper")) << name;
        // Speed kept from the fall would carry the cube away from its start within this second.
        RunFor(1);
        EXPECT_LT(Distance(cube.Position(), start), 0.05f) << name;
    }
}

TEST_F(Swallowing, ASetMovesTheCameraOnWhichThawsWhatWaitedForIt) {
    // Absent belongs to the set but is inactive, and the set must be complete without it once Cube
    // and Ball are gone.
    LoadLevel(R"(
        - {use: Test/Cube, at: [3, 0, 0]}
        - {use: Test/Ball, at: [-3, 0, 0]}
        - {use: Test/Ball, name: Absent, active: false}
        - {use: Test/Cube, name: Later, at: [0, 3, 6], FallState: {freezeUntilCamera: 1}})",
              1, "FallStateSetManager: {fallStateSets: [{fallStates: [Cube, Ball, Absent], goToCamera: 1}]}");
    ASSERT_TRUE(Swallow("Cube"));
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);
    ASSERT_TRUE(Swallow("Ball"));
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);

    ASSERT_TRUE(RunUntil([] { return !RM::cameraManager->GetMoving(); }));
    // Later still hangs at height 3 when the camera has just arrived, so it thaws on arrival and
    // not when the move begins.
    EXPECT_NEAR(Named("Later").Position().y, 3, 0.05f);
    RunFor(2);
    EXPECT_NEAR(Named("Later").Position().y, 0, 0.05f);
}

TEST_F(Swallowing, AGroupThatSaysWhereItLeadsIsASetThatMayCountThingsElsewhere) {
    LoadLevel(R"(
        - name: Porch
          FallStateGroup: {goToCamera: 1, alsoCounts: Ball, eventOnComplete: Bell.SetActive(true)}
          children: [{use: Test/Cube, at: [3, 0, 0]}]
        - {use: Test/Ball, at: [-3, 0, 0]}
        - {name: Bell, active: false})");
    ASSERT_TRUE(Swallow("Cube"));
    // Cube is the group's one child, so this wait shows that the group does not complete before
    // Ball, which lies outside it, is counted too.
    RunFor(0.5f);
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);
    EXPECT_FALSE(Named("Bell").IsActive());
    ASSERT_TRUE(Swallow("Ball"));
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
    EXPECT_TRUE(Named("Bell").IsActive());
}

TEST_F(Swallowing, AnAntComesBackSolidAndCanBeSwallowedAgain) {
    LoadLevel(R"(
        - {use: Test/Cube, name: Ant, at: [3, 0, 0], AntBehavior: {}, RespawnableObject: {}}
        - {name: Nest, at: [-3, 1, 0], ObjectRespawner: {respawnTime: 0.5, spawnPoint: self}})");
    // The second round proves that the thing that came back can fall in again. The hole moves off
    // first, and 1.5 seconds cover the respawn time of 0.5 and the drop from the nest's height of
    // 1 to the ground.
    for (int time = 0; time < 2; ++time) {
        ASSERT_TRUE(Swallow("Ant"));
        SteerTo({0, 0, 4});
        RunFor(1.5f);
        EXPECT_LT(Distance(Named("Ant").Position(), {-3, 0, 0}), 0.3f);
    }
    // Two swallows have left the size as it was.
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1);
}

TEST_F(Swallowing, AStuckThingPlugsTheMouthUntilItIsEatenFree) {
    LoadLevel(R"(
        - use: Test/Cube
          name: Melon
          at: [3, 0, 0]
          FallState: {stickInHole: true}
          EatStuckObject: {biterTag: bunny, pieces: 1, pieceObjects: [Slice]}
          children:
            - {use: Test/Cube, name: Slice, at: [0, 0.6, 0], scale: 0.5, FallState: {enabled: false},
               Rigidbody: {isKinematic: true}, BoxCollider: {isTrigger: true}}
        - {use: Test/Ball, at: [-3, 0, 0]})");
    EXPECT_FALSE(Swallow("Melon"));
    // The ball would fit, but the melon fills the mouth. The check below shows that the melon has
    // travelled with the hole.
    EXPECT_FALSE(Swallow("Ball"));
    EXPECT_LT(HoleDistanceTo(Named("Melon").Position()), 0.05f);

    SteerTo({0, 0, 4});
    for (int bite = 0; bite < 2; ++bite)
        Named<EatStuckObject>("Melon").OnEatPiece(Named("Ball"));
    EXPECT_FALSE(Named("Slice").Parent());
    EXPECT_TRUE(RunUntil([] { return Named<FallState>("Melon").GetInHole(); }, 3));
}

TEST_F(Swallowing, TheYardIsWonFromItsPebblesUpToItsShed) {
    LoadScene("test_yard");
    AwaitOpenHole();
    EXPECT_FALSE(Swallow("Shed"));
    for (const char* rung : {"Small", "Medium", "Large"}) {
        // A prop may already have fallen in while the hole was on its way to another, so those in
        // the hole are skipped.
        for (const Ref<SceneObject> prop : Named(rung).Children())
            if (!prop->Get<FallState>()->GetInHole()) {
                ASSERT_TRUE(Swallow(prop->Name())) << prop->Name();
            }
        EXPECT_EQ(RM::cameraManager->GetIndex(), 1) << "the pebbles' set moves the camera back";
    }
    EXPECT_TRUE(RunUntil([] { return RM::game->win; }, 1));
}

} // namespace
