/*
 * Plays short levels to check what the hole does with what it holds: throwing the top thing up,
 * refusing to, and reacting to tags, substances and attachments. A test loads its level from text,
 * fills the hole with Swallow or sets its state directly, lets time run, then reads the outcome
 * from the shared RM objects or from scene objects found by name. The order matters, since a
 * launch has nothing to throw from an empty hole and several effects need frames to show.
 * Launching adds a ready-filled hole to LevelTest, while Reactions is LevelTest under another
 * name.
 */
#include "core/Layer.h"
#include "core/level/Game.h"
#include "hole/attachments/HoleSnake.h"
#include "hole/launch/AbilitiesManager.h"
#include "hole/substances/HoleSubstanceManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/camera/CameraManager.h"
#include "props/fire/Burning.h"
#include "props/water/WetBehavior.h"
#include "support/LevelTest.h"

namespace {

class Launching : public LevelTest {
protected:
    /// Leaves the hole at (3, 0, 0), holding "Cube". A far-off win object keeps the level going.
    void LoadWithCubeHeld(std::string_view more = "") {
        // Literal braces are doubled because this text passes through fmt::format. `more` goes in
        // as an argument, so callers write its braces singly.
        LoadLevel(
            fmt::format("- {{use: Test/Cube, at: [3, 0, 0], FallState: {{detailObject: false, "
                        "winOnCollected: true, scaleModifier: 1}}}}\n"
                        "- {{use: Test/Ball, name: Last, at: [0, 0, 9], FallState: {{winOnCollected: true}}}}\n{}",
                        more));
        // A failed ASSERT leaves only the function it stands in and needs that function to return
        // void, so this helper can't hand back a value.
        ASSERT_TRUE(Swallow("Cube"));
        RunFor(1);
    }
};

// The Cube's scaleModifier of 1 adds 0.5 to the hole's scale, so the scale goes from 1 to 1.5 when
// it is swallowed, back to 1 when it is launched, and to 1.5 again when it falls back in.
TEST_F(Launching, ThrowsTheTopThingUpAndTakesBackWhatItGave) {
    LoadWithCubeHeld();
    EXPECT_TRUE(Named("Gear Holder").IsActive());
    Launch();
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1);
    EXPECT_EQ(RM::game->numCollected, 0);

    // The hole stays put, so the Cube must rise straight above it: HoleDistanceTo leaves height
    // out, which is why it can be under 0.2 while y is over 10.
    RunFor(1.5f);
    EXPECT_GT(Named("Cube").Position().y, 10);
    EXPECT_LT(HoleDistanceTo(Named("Cube").Position()), 0.2f);
    EXPECT_FALSE(Named("Gear Holder").IsActive());

    ASSERT_TRUE(RunUntil([] { return RM::game->numCollected == 1; }));
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1.5f);
    Launch();
    // This time the hole moves away during the flight, so the Cube comes down on the ground
    // instead of being collected again.
    SteerTo({-3, 0, 0});
    RunFor(5);
    EXPECT_NEAR(Named("Cube").Position().y, 0, 0.55f);
}

// The Bunny is swallowed after the Cube and so lies on top. One launch throws the Bunny and leaves
// the Cube behind.
TEST_F(Launching, ACreatureThrownOffTheTopOfOthersComesBackToLife) {
    LoadWithCubeHeld("- {use: Creatures/Bunny, at: [-3, 0.15, 0], tag: Untagged, FallState: {detailObject: false}}");
    ASSERT_TRUE(Swallow("Bunny"));
    RunFor(1);
    Launch();
    SteerTo({8, 0, 0});
    RunFor(5);
    EXPECT_TRUE(Named<Rigidbody>("Cube").isKinematic) << "what is left stays in the HUD's ring";

    // The landing place is the reference for the last check: the Bunny counts as alive once it has
    // gone more than 1 from it by itself.
    const Vector3 landed = Named("Bunny").Position();
    ASSERT_NEAR(landed.y, 0, 1);
    EXPECT_TRUE(RunUntil([&] { return Distance(Named("Bunny").Position(), landed) > 1; }, 20));
}

// The limit for a tap lies between 12.0 and 12.3 pixels of travel. The longer drag has to come
// first, because it leaves the Cube in the hole for the second round, which launches it.
TEST_F(Launching, ATapLaunchesButAShortDragDoesNot) {
    LoadWithCubeHeld();
    for (const auto& [travel, held] : {std::pair(12.3f, 1), std::pair(12.0f, 0)}) {
        Input::Send(InputEvent::TouchBegin(0, {600, 300}));
        RunFrames(2);
        Input::Send(InputEvent::TouchEnd(0, {600 + travel, 300}));
        RunFrames(2);
        EXPECT_EQ(RM::holeContents->GetCount(), held);
    }
}

TEST_F(Launching, IsRefusedUnderARoofOnCementAndBetweenShots) {
    LoadWithCubeHeld("- {name: Roof, at: [-3, 3, 0], BoxCollider: {size: [2, 0.2, 2]}}");
    // Works only while exactly one thing is held: a refused launch leaves the count at 1, and a
    // successful one empties the hole.
    const auto isRefused = [&] {
        Launch();
        return RM::holeContents->GetCount() == 1;
    };
    // The roof hangs at height 3 over this spot. The hole goes back to x = 3 before the next
    // check, so that each refusal has a single cause.
    SteerTo({-3, 0, 0});
    EXPECT_TRUE(isRefused());
    SteerTo({3, 0, 0});

    RM::substanceManager->SetSubstance(Substance::Cement);
    EXPECT_TRUE(isRefused());
    RM::substanceManager->SetSubstance(Substance::None);

    RM::cameraManager->NextCamera();
    EXPECT_TRUE(isRefused());
    ASSERT_TRUE(RunUntil([] { return !RM::cameraManager->GetMoving(); }));
    // The launch that succeeds comes last, since it uses up the Cube. It also shows that the
    // earlier refusals came from the roof, the cement and the moving camera.
    EXPECT_FALSE(isRefused());
}

TEST_F(Launching, WaterGoesFirstAndSoaksWhatIsAbove) {
    // Laundry is frozen until camera 9, so it hangs at height 4 over the hole instead of dropping
    // in.
    LoadWithCubeHeld("- {use: Test/Cube, name: Laundry, at: [3, 4, 0], FallState: {freezeUntilCamera: 9}}\n"
                     "- {use: Attachments/WaterSpray}");
    RM::holeContents->SetFire(true, false);
    // Water puts out the fire that was set just before.
    RM::holeContents->SetWater(true);
    EXPECT_FALSE(RM::holeContents->GetFire());

    // The first launch spends the water and leaves the Cube, so the count is still 1. The second
    // one throws the Cube.
    Launch();
    RunFor(0.5f);
    EXPECT_FALSE(RM::holeContents->GetWater());
    EXPECT_EQ(RM::holeContents->GetCount(), 1);
    EXPECT_GT(Named<WetBehavior>("Laundry").satLevel, 0.5f);
    Launch();
    EXPECT_EQ(RM::holeContents->GetCount(), 0);
}

using Reactions = LevelTest;

TEST_F(Reactions, CementCarriesWhatWouldFitUntilItBreaks) {
    LoadLevel("- {use: Test/Cube, at: [3, 0, 0]}");
    RM::substanceManager->SetSubstance(Substance::Cement);
    RunFor(1.5f);
    EXPECT_FALSE(Swallow("Cube"));
    EXPECT_NEAR(Named("Cube").Position().y, 0, 0.1f);
    // The same Cube goes in once the cement is gone, so its size was not what kept it out.
    RM::substanceManager->SetSubstance(Substance::None);
    EXPECT_TRUE(Swallow("Cube"));
}

TEST_F(Reactions, CornOnFirePops) {
    LoadLevel(R"(
        - {use: Test/Cube, name: Embers, tag: fire, at: [3, 0, 0], FallState: {detailObject: false}}
        - {use: Test/Cube, name: Cob, tag: corn, at: [-3, 0, 0], FallState: {detailObject: false}})");
    ASSERT_TRUE(Swallow("Embers"));
    ASSERT_TRUE(Swallow("Cob"));
    EXPECT_EQ(RM::holeContents->GetCount(), 1);
    RunFor(11);
    // The count is exact, so a missing kernel fails the test as much as an extra one.
    EXPECT_EQ(World::FindAllWithTag("popcorn").size(), 15u);
}

TEST_F(Reactions, TheFireColumnLightsWhatIsAboveTheHole) {
    LoadLevel(R"(
        - {use: Attachments/FireColumn}
        - {use: Test/Cube, name: Fuel, tag: forceflare, at: [3, 0, 0]}
        - {use: Test/Cube, name: Nest, at: [3, 5, 0], FallState: {freezeUntilCamera: 9}}
        - {use: Test/Cube, name: Kindling, tag: forceflare, at: [-3, 0, 0]}
        - name: Tree
          use: Test/Cube
          at: [-3, 0, 3]
          FallState: {freezeUntilCamera: 9}
          children: [{name: Crown, at: [0, 4, -3], BoxCollider: {size: [3, 2, 3], isTrigger: true}}])");
    // Nest hangs at height 5 straight over the spot where Fuel is swallowed. It catches fire
    // without touching the hole.
    ASSERT_TRUE(Swallow("Fuel"));
    RunFrames(2);
    EXPECT_TRUE(Named("Nest").Get<Burning>());

    // Its crown is over the hole, and the whole tree catches.
    ASSERT_TRUE(Swallow("Kindling"));
    RunFrames(2);
    // The Tree stands at z = 3, off to the side, but its Crown is offset by (0, 4, -3) and so
    // hangs at (-3, 4, 0), over the hole. The fire is put on the Tree and not on the child that
    // was hit.
    EXPECT_TRUE(Named("Tree").Get<Burning>());
    EXPECT_FALSE(Named("Crown").Get<Burning>());
}

TEST_F(Reactions, TheSnakeRidesInAShrunkenHoleAndGivesItsSizeBack) {
    LoadLevel(R"(
        - {use: Attachments/Snake, HoleSnake: {triggerSnakeDangerLevel: false}}
        - {use: Test/Cube, name: Egg, tag: snakehole, at: [5, 0, 2], FallState: {scaleModifier: 1}})");
    ASSERT_TRUE(Swallow("Egg"));
    RunFor(3);
    // The Egg is worth 0.5 of growth, but the scale reads 0.5 for as long as the snake is up. The
    // growth isn't lost: when the snake leaves, the scale is 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 0.5f);
    SteerTo({-4, 0, 0});
    RunFor(2);
    EXPECT_LT(HoleDistanceTo(Named("Tail").Position()), 0.7f);
    EXPECT_GT(Named("Tail").Position().y, 2.5f);

    Named<HoleSnake>("Snake").SetSnakeHole(false);
    RunFor(2);
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1.5f);
    EXPECT_FALSE(Named("Tail").IsActive());
}

// The Shelf is 0.2 thick at height 1.6, so it spans 1.5 to 1.7. A tail on the Fall layer stays
// beneath it, and one on NoCollision passes through and ends above 2.
TEST_F(Reactions, ASnakeRisenOnItsOwnLayerRearsThroughWhatHangsOverTheHole) {
    for (const auto& [layer, reachesAbove] : {std::pair{Layer::Fall, false}, {Layer::NoCollision, true}}) {
        SCOPED_TRACE(layer);
        LoadLevel(fmt::format(R"(
            - {{use: Attachments/Snake, HoleSnake: {{triggerSnakeDangerLevel: false, risenLayer: {}}}}}
            - {{name: Shelf, at: [0, 1.6, 0], BoxCollider: {{size: [3, 0.2, 3]}}}})",
                              layer));
        Named<HoleSnake>("Snake").SetSnakeHole(true);
        RunFor(3);
        EXPECT_EQ(Named("Tail").Layer(), layer);
        EXPECT_EQ(Named("Tail").Position().y > 2, reachesAbove);
    }
}

TEST_F(Reactions, InstrumentsBecomeABand) {
    LoadLevel(R"(
        - {name: Music, HoleMusic: {minInstruments: 2, assembledObj: Band}}
        - {use: Test/Cube, name: Shaker, tag: musicalinstrument, at: [3, 0, 0], FallState: {detailObject: false}}
        - {use: Test/Cube, name: Kazoo, tag: musicalinstrument, at: [-3, 0, 0], FallState: {detailObject: false}}
        - {use: Test/Cube, name: Band, tag: musicalinstrument, at: [0, 0, 9], FallState: {detailObject: false}})");
    ASSERT_TRUE(Swallow("Shaker"));
    // The Shaker is thrown out before the Kazoo goes in, so the hole never holds two instruments
    // until the Shaker is swallowed again.
    Launch();
    SteerTo({0, 0, -3}, 0.1f);
    ASSERT_TRUE(Swallow("Kazoo"));
    EXPECT_EQ(RM::holeContents->GetTopObject(), Ref(Named("Kazoo"))) << "One that has left does not count.";
    ASSERT_TRUE(Swallow("Shaker"));
    RunFrames();
    // The two instruments have been replaced by the one Band object.
    EXPECT_EQ(RM::holeContents->GetCount(), 1);
    EXPECT_EQ(RM::holeContents->GetTopObject(), Ref(Named("Band")));

    // The loop plays while the Band is in the air. The hole waits below, the Band falls back in,
    // and the music stops.
    Launch();
    EXPECT_TRUE(Audio::IsPlaying("UkeLoopComplete"));
    EXPECT_TRUE(RunUntil([] { return RM::holeContents->GetCount() == 1; }));
    RunFor(1);
    EXPECT_FALSE(Audio::IsPlaying("UkeLoopComplete"));
}

} // namespace
