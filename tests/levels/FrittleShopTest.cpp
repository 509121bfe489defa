/*
 * Plays the shop's bin, pastry box, mouse holes and shelf at two frame rates, so timings are
 * checked in seconds and not in frames. Most tests swallow, launch or steer first, then wait for a
 * state with a time limit and look at positions, bodies and win counts. Pop-outs are counted from
 * the info log, which the fixture asks to be kept from its constructor on.
 */
#include "core/level/Game.h"
#include "hole/FallState.h"
#include "levels/frittleshop/Container.h"
#include "levels/frittleshop/FrittletBox.h"
#include "levels/frittleshop/MouseHole.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/TwoRateLevelTest.h"

namespace {

class FrittleShop : public TwoRateLevelTest {
protected:
    FrittleShop() { keepsInfo = true; }

    /// Swallows it and throws it straight back out.
    void SwallowAndThrowBack(std::string_view name) {
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(Swallow(name));
        RunFor(0.5f);
        Launch();
    }

    /// Since the level began.
    int PopOuts() {
        // Taking the lines uses them up, so the count is added to a running total; a test can then
        // call this every frame without losing or repeating any.
        const std::vector<std::string> lines = TakeInfo();
        _popOuts += static_cast<int>(std::ranges::count_if(
            lines, [](const std::string& line) { return line.starts_with("Container is popping out"); }));
        return _popOuts;
    }

private:
    int _popOuts = 0;
};
AT_BOTH_RATES(FrittleShop);

constexpr Vector3 PARKED{-40, 20, 0};

} // namespace

TEST_P(FrittleShop, ABinSpitsOutWhatItHoldsOnceWhenItLandsAfterATripDownTheHole) {
    LoadLevel(R"(
        - {use: FrittleShop/Bin, at: [3, 0, 2], Container: {startingContents: [Apple, Peel, Crumb]}}
        - {use: Test/Ball, name: Apple, at: [-3, 0, 6]}
        - {use: Test/Ball, name: Peel, at: [-2, 0, 6]}
        - {use: Test/Ball, name: Crumb, at: [-1, 0, 6]}
        )");
    RunFor(2);
    for (const char* name : {"Apple", "Peel", "Crumb"})
        EXPECT_LT(Distance(At(name), PARKED), 0.01f) << name << " waits off the map";
    // Destroyed while still listed in the bin's contents, so the bin has to skip a dead entry:
    // three go in and two come out.
    Named("Crumb").Destroy();

    SwallowAndThrowBack("Bin");
    const Container& bin = Named<Container>("Bin");
    float highest = 0;
    // Stops at an early pop-out, which fails the next check, or once the bin has been above 1 and
    // is falling in mid-air. The height keeps it from stopping before the throw has lifted the
    // bin.
    ASSERT_TRUE(RunUntil(
        [&] {
            highest = std::max(highest, At("Bin").y);
            return PopOuts() > 0 || (highest > 1 && Named<Rigidbody>("Bin").Velocity().y < 0 && !bin.IsGrounded());
        },
        4));
    EXPECT_EQ(PopOuts(), 0) << "nothing while it flies";
    ASSERT_TRUE(RunUntil([&] { return bin.contents.empty(); }, 4)) << "once it lands";
    RunFor(0.5f);
    for (const char* name : {"Apple", "Peel"}) {
        EXPECT_GT(Distance(At(name), PARKED), 20) << name;
        EXPECT_LT(Distance(WithY(At(name), 0), WithY(At("Bin"), 0)), 4) << name << " is thrown up by the bin";
    }
    RunFor(3);
    EXPECT_EQ(PopOuts(), 2) << "once each, however long it rests, and the destroyed one is skipped";
}

TEST_P(FrittleShop, ABinWithTheRingInsideFliesToTheMoonOnlyOnceItComesBackUpAndShrinksToNothing) {
    LoadLevel(R"(
        - {use: FrittleShop/Bin, at: [3, 0, 2], Container: {startingContents: [Ring], winOnLaunchWithThisInside: Ring}}
        - {use: Test/Ball, name: Ring, at: [-3, 0, 6]}
        - {name: Moon, at: [0, 40, 60]}
        - {name: Space Camera, Camera: {enabled: false}}
        )");
    const Container& bin = Named<Container>("Bin");
    RunFor(1);
    EXPECT_TRUE(bin.containsWinningObject) << "it does not leave from where it stood";

    ASSERT_TRUE(Swallow("Bin"));
    RunFor(2);
    EXPECT_GT(At("Bin").y, 100) << "filmed by the HUD's ring";
    EXPECT_TRUE(bin.containsWinningObject) << "nor from the ring, high above the level";
    EXPECT_FALSE(Named<Camera>("Space Camera").IsEnabled());
    Launch();
    ASSERT_TRUE(RunUntil([&] { return bin.travellingToTheMoon; }, 3));
    EXPECT_TRUE(Named<Camera>("Space Camera").IsEnabled());
    // Both are read as the flight starts. In 10 s the bin covers 24 units, 2.4 a second, and loses
    // 0.6 of its scale, 0.06 a second.
    const float startDistance = Distance(At("Bin"), At("Moon"));
    const float startScale = Named("Bin").LocalScale().x;
    RunFor(10);
    // By the second, whatever the frame rate.
    EXPECT_NEAR(Distance(At("Bin"), At("Moon")), startDistance - 24, 0.5f);
    EXPECT_NEAR(Named("Bin").LocalScale().x, startScale - 0.6f, 0.01f);
    // Over 30 s of flight, 0.06 a second would take off up to 1.8, so the scale has to stop at
    // zero and not turn negative.
    RunFor(20);
    EXPECT_EQ(Named("Bin").LocalScale(), Vec3::ZERO) << "no further";
    EXPECT_FALSE(bin.travellingToTheMoon);
    EXPECT_FALSE(Named<Camera>("Space Camera").IsEnabled()) << "the picture of its flight closes once it has gone";
}

TEST_P(FrittleShop, ABinThatReachesTheMoonBeforeItHasShrunkAwayLandsThereAndIsGone) {
    LoadLevel(R"(
        - {use: FrittleShop/Bin, at: [3, 0, 2], Container: {startingContents: [Ring], winOnLaunchWithThisInside: Ring}}
        - {use: Test/Ball, name: Ring, at: [-3, 0, 6]}
        - {name: Moon, model: test_ball, at: [3, 4, 20], scale: 8}
        - {name: Space Camera, Camera: {enabled: false}}
        )");
    const Container& bin = Named<Container>("Bin");
    ASSERT_TRUE(Swallow("Bin"));
    RunFor(2);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return bin.travellingToTheMoon; }, 3));
    // Some 18 units to go at 2.4 a second, with most of its scale left: it lands on the surface, 2 from the middle.
    ASSERT_GT(Distance(At("Bin"), At("Moon")), 10);
    // 18 / 2.4 = 7.5 s, inside the 10 s limit, and 7.5 * 0.06 = 0.45 of scale is lost on the way,
    // so arrival and not shrinking ends this flight.
    ASSERT_TRUE(RunUntil([&] { return !bin.travellingToTheMoon; }, 10)) << "it does not circle the moon's middle";
    EXPECT_EQ(Named("Bin").LocalScale(), Vec3::ZERO);
    // The moon's middle lies 2 above its position and the surface 2 from that middle; 1.5 leaves
    // half a unit of slack.
    EXPECT_GT(Distance(At("Bin"), At("Moon") + Vector3(0, 2, 0)), 1.5f) << "stopped at the surface";
    EXPECT_FALSE(Named<Camera>("Space Camera").IsEnabled());
}

TEST_P(FrittleShop, TheFrittletBoxBurstsOnceForABigEnoughHoleAndItsPastriesCountTowardsTheWin) {
    struct Case {
        float holeScale;
        int pastries;
        bool opens;
    };
    // A hole of 0.5 must leave the box shut, while an empty box must still open and add nothing to
    // the count.
    for (const Case& run : {Case{0.5f, 3, false}, Case{1, 3, true}, Case{1, 0, true}}) {
        std::string pastries =
            run.pastries ? "[/FrittleShop/Frittlet, /FrittleShop/Frittlet, /FrittleShop/Frittlet]" : "[]";
        LoadLevel(fmt::format("- {{use: FrittleShop/Box, at: [0, 0, 4], FrittletBox: {{contents: {}}}}}", pastries),
                  run.holeScale);
        // Taken before the box opens, so pastries still inside are not in it: with 3 of them the
        // count must end at needed + 3.
        const int needed = RM::game->GetNumCollectibles();
        SceneObject& boxObject = *World::Find("Box");
        const FrittletBox& box = *boxObject.Get<FrittletBox>();
        SceneObject& lid = *boxObject.FindChild("Lid");
        float widest = 0, hop = 0;
        Input::Send(InputEvent::MouseMove(OnScreen(RM::holePos)));
        Input::Send(InputEvent::Mouse(MouseButton::Left, true));
        // One step is one frame, so the loop lasts 2 s at either rate. The pointer moves towards
        // the box for 1 s, z being 1.3 at 0.5 s, then holds at 2.6 while the lid finishes.
        for (float time = 0; time < 2; time += 1 / fps) {
            Input::Send(InputEvent::MouseMove(OnScreen({0, 0, std::min(time, 1.0f) * 2.6f})));
            RunFrames();
            // The lid opens and shuts again inside the loop, so its widest angle has to be caught
            // frame by frame.
            widest = std::max(widest, Angle(lid.LocalRotation(), Quaternion()));
            hop = std::max(hop, boxObject.Get<Rigidbody>()->Velocity().y);
        }
        Input::Send(InputEvent::Mouse(MouseButton::Left, false));
        EXPECT_EQ(box.dumped, run.opens) << run.holeScale;
        if (run.opens) {
            EXPECT_NEAR(widest, 145, 1) << "it opened";
            EXPECT_GT(hop, 1) << "and jumped";
            EXPECT_LT(Angle(lid.LocalRotation(), Quaternion()), 1) << "and shut again";
            EXPECT_EQ(RM::game->GetNumCollectibles(), needed + run.pastries);
        }
        SteerTo({0, 0, -3}); // The hole stays where it is for the next level.
    }
}

TEST_P(FrittleShop, TheMouseComesOutOnceEveryTrapIsDownAndTheShelfSlidesTheFirstMouseAlong) {
    LoadLevel(R"(
        - {name: Skirting, MouseHole: {mouse: Squeak}}
        - {name: Wainscot, MouseHole: {mouse: Nibbles, traps: [TrapA, TrapB]}}
        - {use: Creatures/Mouse, name: Squeak, at: [-6, 0.15, 9]}
        - {use: Creatures/Mouse, name: Nibbles, at: [5, 0.15, 6]}
        - {use: Test/Cube, name: TrapA, at: [-3, 0, 0]}
        - {use: Test/Cube, name: TrapB, at: [3, 0, 0]}
        - name: Shelf
          at: [0, 0, 6]
          BoxCollider: {size: [12, 1, 1], center: [0, 0.5, 0], isTrigger: true}
          MouseOnShelf: {animStartPoint: ShelfStart, animEndPoint: ShelfEnd, animTime: 2}
          children: [{name: ShelfStart, at: [-2, 2, 2]}, {name: ShelfEnd, at: [2, 2, 2]}]
        )");
    EXPECT_TRUE(Named("Squeak").IsActive()) << "no traps at all";
    EXPECT_FALSE(Named("Nibbles").IsActive());
    ASSERT_TRUE(Swallow("TrapA"));
    EXPECT_FALSE(Named("Nibbles").IsActive());
    ASSERT_TRUE(Swallow("TrapB"));
    EXPECT_TRUE(Named("Nibbles").IsActive());

    const MouseOnShelf& shelf = Named<MouseOnShelf>("Shelf");
    EXPECT_EQ(shelf.mouse.Get(), &Named("Nibbles")) << "caught as it came out";
    // The shelf carries the mouse from x -2 to 2 in 2 s at height 2, with the body kinematic so
    // that gravity cannot pull it down.
    EXPECT_TRUE(Named<Rigidbody>("Nibbles").isKinematic);
    EXPECT_GT(At("Nibbles").x, -2) << "on its way along";
    EXPECT_NEAR(At("Nibbles").y, 2, 0.01f);
    // Puts Squeak inside the trigger, which spans x -6 to 6 and z 5.5 to 6.5, while Nibbles is
    // being carried.
    Named("Squeak").SetPosition({-5, 0.15f, 6});
    RunFor(2);
    EXPECT_EQ(shelf.mouse.Get(), &Named("Nibbles")) << "the shelf holds one";
    EXPECT_FALSE(Named<Rigidbody>("Squeak").isKinematic);
    EXPECT_FALSE(Named<Rigidbody>("Nibbles").isKinematic) << "let go at the end of the shelf";
    EXPECT_LT(At("Nibbles").y, 1.5f);
}

// Hidden things are not counted towards the win, so a mouse that hides from the start could be left behind for good.
TEST_P(FrittleShop, InTheShopTheMouseHidesUntilTheTrapsAreDownAndTheShopIsNotDoneWithoutIt) {
    LoadScene("scn_frittle_shop");
    RunFrames();
    EXPECT_FALSE(Named("Nibs").IsActive());
    // Counted while Nibs is hidden, so the one more expected below is Nibs.
    const int wanted = RM::game->GetNumCollectibles();
    // The traps are moved below the floor, not swallowed: being down is enough to bring the mouse
    // out, and the count is not lowered by them.
    for (const char* trap : {"Step/TrapA", "Step/TrapB", "Step/TrapC"})
        Named(trap).SetPosition({0, -3, 0});
    RunFrames();
    EXPECT_TRUE(Named("Nibs").IsActive());
    EXPECT_EQ(RM::game->GetNumCollectibles(), wanted + 1) << "the shop is not done until the mouse is down the hole";
    RunFor(1);
    EXPECT_EQ(RM::game->GetNumCollectibles(), wanted + 1) << "counted once";
}

TEST_P(FrittleShop, HideoutsWithMissingPartsSayWhatIsMissingAndCarryOn) {
    LoadLevel(R"(
        - {use: FrittleShop/Bin, at: [3, 0, 2], Container: {startingContents: [none]}}
        - {use: FrittleShop/Box, at: [0, 0, 4], FrittletBox: {contents: [none], launchPoint: none}}
        - {name: Skirting, MouseHole: {traps: [none]}}
        - {name: Shelf, MouseOnShelf: {}}
        )");
    Named<MouseOnShelf>("Shelf").OnCollectMouse();
    SwallowAndThrowBack("Bin");
    SteerTo({0, 0, 2.6f});
    RunFor(2);
    // Missing parts do not stop the flow: the box still counts as dumped, and a trap that is none
    // counts as gone.
    EXPECT_TRUE(Named<FrittletBox>("Box").dumped);
    EXPECT_TRUE(Named<MouseHole>("Skirting").trapsGone);
    // Other warnings may be present and the order is free, as several hideouts report in one run.
    EXPECT_THAT(TakeWarnings(),
                testing::IsSupersetOf({testing::HasSubstr("given nothing to hold"),
                                       testing::HasSubstr("empty pastry or no launch point"),
                                       testing::HasSubstr("has no mouse"), testing::HasSubstr("needs a mouse")}));
}
