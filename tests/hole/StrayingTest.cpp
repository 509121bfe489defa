/*
 * Moves a cube the level needs out of the camera's sight and checks whether it is brought back or
 * left alone. Each level starts from PARK and runs for half a second, so that its things are seen
 * where they start before one is moved. That order matters, because a thing that was not seen
 * first is among those to be left. A move is made by setting the position directly, and the wait
 * after it gives the return its time.
 */
#include "core/level/Game.h"
#include "hole/respawn/StrayReturner.h"
#include "presentation/camera/CameraManager.h"
#include "support/LevelTest.h"

namespace {

using Straying = LevelTest;

// A cube that the level needs, seen at (2, 0, 2), and a wall that hides the ground behind it from the first shot.
constexpr const char* PARK = R"(
    - {use: Test/Cube, name: Needed, at: [2, 0, 2], FallState: {winOnCollected: true}}
    - {use: Test/Cube, name: Other, at: [-4, 0, 0], FallState: {winOnCollected: true}}
    - {name: Wall, model: test_cube, at: [0, 0, 6], scale: [12, 12, 1]})";

TEST_F(Straying, ANeededThingThatComesToRestOutOfSightIsBroughtBackWhereItStarted) {
    // One place is behind the wall at z 6, one far to the right and one at z -14. Each round
    // restarts, so that it does not inherit what the last one moved.
    for (const Vector3 lost : {Vector3(2, 0, 9), Vector3(18, 0, 2), Vector3(-3, 0, -14)}) {
        SCOPED_TRACE(testing::PrintToString(lost));
        Restart();
        LoadLevel(PARK);
        RunFor(0.5f);
        Named("Needed").SetPosition(lost);
        RunFor(2);
        // The return is bounded on both sides: 2 seconds after the move the cube still lies there,
        // and by 5 it is home.
        EXPECT_LT(Distance(At("Needed"), lost), 0.3f) << "not at once: it may be on its way back";
        RunFor(3);
        // Height is left out because the cube may still be in the air. Its landing has its own 2
        // seconds below.
        EXPECT_LT(Length(WithY(At("Needed") - Vector3(2, 0, 2), 0)), 0.3f);
        EXPECT_TRUE(RunUntil([] { return At("Needed").y < 0.05f; }, 2)) << "dropped back onto the ground";
        EXPECT_TRUE(Swallow("Needed")) << "as swallowable as ever";
    }
}

TEST_F(Straying, WhatWasNeverSeenOrIsHeldOrDoesNotWinIsLeftWhereItIs) {
    // Each case lacks one condition for a return, and each cube ends up at (2, 0, 9), behind the
    // wall.
    struct Case {
        const char* what;
        const char* extra;
    } const cases[] = {
        {"never in sight", "- {use: Test/Cube, name: Hidden, at: [2, 0, 9], FallState: {winOnCollected: true}}"},
        {"held by its gag",
         "- {use: Test/Cube, name: Hidden, at: [2, 0, 2], FallState: {winOnCollected: true, freezeUntilCamera: 999}}"},
        {"not needed", "- {use: Test/Cube, name: Hidden, at: [2, 0, 2]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        LoadLevel(std::string(PARK) + "\n" + c.extra);
        RunFor(0.5f);
        // The first case starts at z 9 and is not touched. The other two start at z 2, where they
        // can be seen before they are moved.
        if (Named("Hidden").Position().z < 5)
            Named("Hidden").SetPosition({2, 0, 9});
        RunFor(8);
        EXPECT_LT(Distance(WithY(At("Hidden"), 0), {2, 0, 9}), 0.3f);
    }
}

TEST_F(Straying, WhereItStartedAndTheMiddleOfThePictureAreHiddenItComesBackWhereItIsSeen) {
    LoadLevel(std::string(PARK) + R"(
    - {name: Pillar, model: test_cube, at: [40, 0, 40], scale: [3, 12, 3]}
    - {name: Screen, model: test_cube, at: [-40, 0, 40], scale: [3, 3, 3]})");
    RunFor(0.5f);
    const Camera& camera = *RM::mainCamera;
    const Ray middle = camera.ViewportPointToRay({0.5f, 0.5f});
    // Follows the ray down to height 0. From a height of 12 with a direction of -0.6 in y, the
    // factor is 20, and 12 - 20 * 0.6 is 0.
    Named("Pillar").SetPosition(middle.origin + middle.direction * (-middle.origin.y / middle.direction.y));
    const Vector3 eye = camera.Owner().Position(), start(2, 0.25f, 2);
    // Four fifths of the way from the eye to the cube, so the screen stands close in front of it.
    Named("Screen").SetPosition(Lerp(eye, start, 0.8f));
    RunFor(0.5f);
    const StrayReturner& returner = *RM::game->Get<StrayReturner>();
    // Without this the cube could go back to its start, and the checks below would prove nothing
    // about finding another place.
    ASSERT_FALSE(returner.IsInSight(Named("Needed"), camera)) << "the screen hides where it started";
    Named("Needed").SetPosition({2, 0, 9});
    RunFor(6);
    EXPECT_LT(At("Needed").z, 5) << "back in front of the wall";
    EXPECT_TRUE(returner.IsInSight(Named("Needed"), camera)) << "neither behind the pillar nor the screen";
}

} // namespace

namespace {

TEST_F(Straying, OffTheEdgesWhereAnotherShotLooksItIsLeftButBehindScenerySoonBack) {
    // The second shot, further back, sees (14, 0, 2), which the first does not; neither sees the ground behind the
    // wall.
    LoadLevel(PARK);
    RunFor(0.5f);
    ASSERT_FALSE(RM::mainCamera->Sees({{14, 0.25f, 2}, Vector3(0.25f)}));
    Named("Needed").SetPosition({14, 0, 2});
    RunFor(8);
    EXPECT_LT(Distance(WithY(At("Needed"), 0), {14, 0, 2}), 0.3f) << "the level may yet look there";

    // The cube goes behind the wall only once the new shot has come to rest, so that it is judged
    // from that shot.
    RM::cameraManager->NextCamera();
    ASSERT_TRUE(RunUntil([] { return !RM::cameraManager->GetMoving(); }, 5));
    Named("Needed").SetPosition({2, 0, 9});
    RunFor(6);
    // It returns to where it started, not to (14, 0, 2), where it last lay.
    EXPECT_LT(Length(WithY(At("Needed") - Vector3(2, 0, 2), 0)), 0.3f);
}

} // namespace
