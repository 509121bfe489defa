/*
 * Builds small levels from text, has the hole swallow things and throws them up to see what a
 * return shaft does with them. ThrowUp runs the whole cycle for most tests: swallow, steer, wait
 * for the camera, launch, then wait until the thing has either left play or dropped back. The
 * tests then read the tally, the hole's size and contents, the camera index and the win flag. What
 * one throw leaves behind is the starting point of the next, so the order of throws within a test
 * matters.
 */
#include "core/level/Game.h"
#include "levels/catapult/ReturnShaft.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/text/StyledText.h"
#include "presentation/camera/CameraManager.h"
#include "support/TwoRateLevelTest.h"

namespace {

/// A shaft of daylight 8 over the middle of the floor, which takes back a pot and a jug, and a stray that did not come
/// down it, all three kept by the hole once swallowed.
class ReturnShaftLevel : public TwoRateLevelTest {
protected:
    // The level text passes through fmt, so its own braces are doubled and the two bare pairs are
    // slots: `shaft` adds fields inside the ReturnShaft map, `more` adds further entries to the
    // list. The arguments are not parsed again, so callers write single braces in them.
    void LoadShaft(std::string_view shaft = "", std::string_view more = "") {
        LoadLevel(fmt::format(R"(
            - name: Shaft
              at: [0, 8, 0]
              BoxCollider: {{size: [3, 2, 3], isTrigger: true}}
              ReturnShaft: {{returns: [Pot, Jug], goToCamera: 1, tally: Tally, eventOnComplete: Lamp.SetActive(true), {}}}
              children: [{{name: Tally, StyledText: {{size: 0.5}}}}]
            - {{name: Lamp, active: false}}
            - {{name: Pot, use: Test/Cube, at: [3, 0, 0], FallState: {{scaleModifier: 0.4}}}}
            - {{name: Jug, use: Test/Cube, at: [-3, 0, 0], FallState: {{scaleModifier: 0.4}}}}
            - {{name: Stray, use: Test/Cube, at: [0, 0, 3], FallState: {{detailObject: false, scaleModifier: 0.4}}}}
            {}
            )",
                              shaft, more));
    }
    static ReturnShaft& Shaft() { return Named<ReturnShaft>("Shaft"); }
    static std::string Tally() { return Named<StyledText>("Shaft/Tally").text; }

    /// Swallows it and throws it up from `from`; true once it has come down again or gone home.
    [[nodiscard]] bool ThrowUp(std::string_view name, Vector3 from) {
        if (!Swallow(name))
            return false;
        SteerTo(from);
        // A camera still moving after 3 s gives false, so the caller's ASSERT_TRUE stops the test
        // instead of launching in the middle of a move.
        if (!RunUntil([] { return !RM::cameraManager->GetMoving(); }, 3))
            return false;
        Launch();
        const Ref<FallState> thing = Named<FallState>(name);
        // Both outcomes give true, so a caller must still ask which one it was. The wait also
        // relies on Launch having taken the thing out of the hole, or GetInHole would end it
        // early.
        return RunUntil([&] { return !thing->Owner().IsActive() || thing->GetInHole(); }, 4);
    }
};
AT_BOTH_RATES(ReturnShaftLevel);

} // namespace

TEST_P(ReturnShaftLevel, WhatCameDownGoesHomeAndPaysForItselfAndTheLastMovesTheLevelOn) {
    LoadShaft();
    EXPECT_EQ(Tally(), "0/2");
    const float before = RM::holeScale->GetScale();

    ASSERT_TRUE(ThrowUp("Pot", {0, 0, 0}));
    EXPECT_FALSE(IsOn("Pot")) << "gone up into the town";
    // The trigger is 2 high around y = 8, so it spans 7 to 9, and a pot above 8 got past its
    // middle before it was switched off.
    EXPECT_GT(At("Pot").y, 8) << "it rose out of sight before it went";
    EXPECT_EQ(RM::holeContents->GetCount(), 0);
    // `before` was read ahead of the swallow, so 0.2 is the net of the full round trip and not the
    // return alone.
    EXPECT_NEAR(RM::holeScale->GetScale(), before + 0.2f, 0.01f) << "the throw shrank it, and the return paid it back";
    EXPECT_EQ(Tally(), "1/2");
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);
    EXPECT_FALSE(IsOn("Lamp"));

    ASSERT_TRUE(ThrowUp("Jug", {0.5f, 0, -0.5f}));
    EXPECT_FALSE(IsOn("Jug"));
    EXPECT_EQ(Tally(), "2/2");
    EXPECT_TRUE(Shaft().GetComplete());
    EXPECT_TRUE(RunUntil([] { return RM::cameraManager->GetIndex() == 1; }, 0.1f));
    EXPECT_TRUE(IsOn("Lamp"));
    EXPECT_FALSE(RM::game->win) << "the shaft was not asked to win";
}

TEST_P(ReturnShaftLevel, AStrayAndAThrowBesideTheShaftFallBackIntoTheHole) {
    LoadShaft();
    ASSERT_TRUE(ThrowUp("Stray", {0, 0, 0}));
    EXPECT_TRUE(IsOn("Stray"));
    EXPECT_TRUE(Named<FallState>("Stray").GetInHole()) << "it did not come down this shaft, so it came back down";

    // The mouth reaches 1.5 from its axis, so x = 4 misses it, while the 0.5 offsets used for the
    // jug in the test above stay under it.
    ASSERT_TRUE(ThrowUp("Pot", {4, 0, 0}));
    EXPECT_TRUE(Named<FallState>("Pot").GetInHole()) << "thrown up past the shaft, not into it";
    EXPECT_EQ(Tally(), "0/2");

    // Held in the hole under the shaft, it is not going anywhere until it is thrown.
    SteerTo({0, 0, 0});
    RunFor(1);
    EXPECT_EQ(Tally(), "0/2");
    EXPECT_EQ(RM::holeContents->GetCount(), 2);
}

TEST_P(ReturnShaftLevel, TheLevelIsWonOnceEveryWinningShaftHasTakenAllOfItsThingsBack) {
    // The second shaft covers x from -6.5 to -3.5, clear of the first one's -1.5 to 1.5, so each
    // throw can meet only one of them.
    LoadShaft("winOnComplete: true", "- {name: Other, at: [-5, 8, 4], BoxCollider: {size: [3, 2, 3], isTrigger: true}, "
                                     "ReturnShaft: {returns: [Stray], winOnComplete: true}}");
    ASSERT_TRUE(ThrowUp("Pot", {0, 0, 0}));
    ASSERT_TRUE(ThrowUp("Jug", {0, 0, 0}));
    EXPECT_TRUE(Shaft().GetComplete());
    EXPECT_FALSE(RM::game->win) << "the other shaft still waits for the stray";

    ASSERT_TRUE(ThrowUp("Stray", {-5, 0, 4}));
    EXPECT_FALSE(IsOn("Stray"));
    EXPECT_TRUE(RM::game->win);
}

TEST_P(ReturnShaftLevel, AHouseThrownFromTheDaylightOfAWideShaftReachesItsMouth) {
    LoadLevel(R"(
        - name: Hole
          use: Catapult/Shaft
          at: [0, 0, 2]
          scale: [1.6, 1, 1.6]
          change: {Mouth: {ReturnShaft: {returns: [House], goToCamera: 1}}}
        - {name: House, use: FirstHouse/House, at: [0, 0, 7]}
        )",
              5);
    ASSERT_TRUE(Swallow("House"));
    SteerTo({0, 0, 2});
    ASSERT_TRUE(RunUntil([] { return !RM::cameraManager->GetMoving(); }, 3));
    Launch();
    // The mouth counts the house before the house leaves play, so the count and the disappearance
    // are awaited separately.
    ASSERT_TRUE(RunUntil([] { return Named<ReturnShaft>("Hole/Mouth").GetReturned() == 1; }, 2));
    EXPECT_TRUE(Named<ParticleSystem>("Hole/Glint").IsPlaying()) << "a twinkle where it goes";
    EXPECT_TRUE(RunUntil([] { return !IsOn("House"); }, 4)) << "up and home";
    EXPECT_EQ(Named<StyledText>("Hole/Board/Tally").text, "1/1");
    EXPECT_TRUE(RunUntil([] { return RM::cameraManager->GetIndex() == 1; }, 0.1f));
}
