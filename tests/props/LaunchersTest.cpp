/*
 * Fires cannons, poppers, a dumpster, a toaster and a duck, and checks what they throw, how many
 * and when. Launches are started by a direct call, by a press, or by swallowing something and
 * launching it from the hole. Thrown copies are counted by their clone names, which keeps them
 * apart from the object they are copied from.
 */
#include "core/buttons/Button.h"
#include "platform/audio/AudioSource.h"
#include "props/PropTest.h"
#include "props/launchers/LauncherUnique.h"

namespace {

using Launchers = PropTest;
AT_BOTH_RATES(Launchers);

TEST_P(Launchers, ACannonLandsItsShotOnTheMark) {
    LoadLevel("- {use: Machines/Cannon, at: [-3, 0, 3], turn: 90, LauncherUnique: {type: LaunchToPosition}}");
    Named<LauncherUnique>("Cannon").LaunchUnique();
    ASSERT_TRUE(RunUntil([] { return At("Shot").y < 0.1f; }, 1.4f));
    EXPECT_LT(Distance(At("Shot"), At("Landing")), 0.4f);
    RunFor(2);
    EXPECT_TRUE(Swallow("Shot"));
}

TEST_P(Launchers, ASequenceThrowsCopiesOneByOneAndWaitsAfterTheLast) {
    LoadLevel("- {use: Machines/Cannon, at: [-3, 0, 3], turn: 90, LauncherUnique: {additionalLaunchPoints: Landing}}");
    bool done = false;
    Named<Launcher>("Cannon").LaunchSequenceWithDuplicates(Named("Shot"), 3, {1, 1}, 4, 5, [&] { done = true; });
    RunFor(0.5f);
    for (int thrown = 1; thrown <= 3; ++thrown) {
        EXPECT_EQ(CountNamed("Shot(Clone)"), thrown);
        EXPECT_FALSE(done);
        RunFor(1);
    }
    EXPECT_TRUE(done);
    // The shot passed in serves as the pattern for the copies and must not be left visible itself.
    EXPECT_FALSE(Named("Shot").IsActive());
}

TEST_P(Launchers, AReusableSoundVoicesEveryLaunchButOneToAPosition) {
    for (const bool toPosition : {false, true}) {
        Restart();
        LoadLevel(fmt::format("- {{use: Machines/Cannon, at: [-3, 0, 3], ReusableSound: {{}},"
                              " LauncherUnique: {{reusableSound: self, type: {}}}}}",
                              toPosition ? "LaunchToPosition" : "LaunchByVelocity"));
        Named<LauncherUnique>("Cannon").LaunchUnique();
        const Ref<AudioSource> voice = Named("Cannon").Get<AudioSource>();
        // The source may be missing altogether when the reusable sound isn't used, so its
        // existence is tested before it is asked. The thump below is expected in both rounds.
        EXPECT_EQ(voice && voice->IsPlaying(), !toPosition);
        EXPECT_TRUE(Audio::IsPlaying("Cannon Thump"));
    }
}

TEST_P(Launchers, APopperThrowsItsStockAndThenStaysPressed) {
    LoadLevel("- {use: Machines/Popper, at: [4, 0, 2]}");
    // Seven presses against a stock of five: the last two must throw nothing, and the button then
    // stays down at half its height.
    for (int press = 0; press < 7; ++press) {
        PressAt(At("Press") + Vec3::UP * 0.6f);
        RunFor(0.4f);
    }
    RunFor(2);
    EXPECT_EQ(CountNamed("Gumball(Clone)"), 5);
    EXPECT_FLOAT_EQ(Named("Popper/Button").LocalScale().y, 0.5f);
    EXPECT_GT(Named("Popper").Up().y, 0.99f);
    EXPECT_TRUE(Swallow("Gumball(Clone)"));
}

TEST_P(Launchers, APopperNeedsNeitherButtonNorBody) {
    // The launcher names itself as launch position and parent and has no body. With a capacity of
    // 1, the second press finds the stock used up and must do no harm.
    LoadLevel("- {name: Bare, ButtonLauncher: {item: Prize, capacity: 1, launchPosition: self, parent: self}}\n- "
              "{name: Prize}");
    for (int press = 0; press < 2; ++press)
        Named<Button>("Bare").Do();
    RunFor(1);
    EXPECT_TRUE(World::Find("Prize(Clone)"));
}

TEST_P(Launchers, ADumpsterGivesUpItsRubbishWhenItsLidIsFlungOpen) {
    LoadLevel(R"(
        - {use: Machines/Dumpster, at: [3, 0, 3]}
        - {use: Test/Cube, at: [-3, 0, 0], FallState: {detailObject: false}})",
              0.6f);
    EXPECT_LT(SpeedOf("Lid"), 0.01f);
    ASSERT_TRUE(Swallow("Cube"));
    EXPECT_FALSE(Named("Rubbish").IsActive());
    // Goes beneath the dumpster so that the launched cube strikes it from below; the rubbish must
    // stay hidden until then.
    SteerTo({3, 0, 2});
    Launch();
    ASSERT_TRUE(RunUntil([] { return Named("Rubbish").IsActive(); }, 3));
    RunFor(2);
    EXPECT_LT(At("Rubbish").y, 0.6f);
}

TEST_P(Launchers, ALaunchedToasterPopsItsToast) {
    LoadLevel("- {use: Machines/Toaster, at: [3, 0, 0], change: {Body: {FallState: {winOnCollected: false}}}}");
    ASSERT_TRUE(Swallow("Body"));
    EXPECT_FALSE(Named("Toast").IsActive());
    Launch();
    EXPECT_TRUE(RunUntil([] { return Named("Toast").IsActive() && At("Toast").y > 1.5f; }, 2));
}

// A press that comes soon after another must not take the squashed size as the new normal. After
// half a second the scale has to be exactly one again, not slightly less with each press.
TEST_P(Launchers, ADuckHonksAtEachPressKeepsItsSizeAndCanBeSwallowed) {
    LoadLevel("- {use: Machines/Duck, at: [3, 0, 0]}");
    for (int press = 0; press < 3; ++press) {
        PressAt(At("Duck") + Vec3::UP * 0.25f);
        EXPECT_LT(Named("Duck").LocalScale().y, 0.97f);
    }
    EXPECT_TRUE(Audio::IsPlaying("Duck Squeak"));
    RunFor(0.5f);
    EXPECT_EQ(Named("Duck").LocalScale(), Vec3::ONE);
    EXPECT_TRUE(Swallow("Duck"));
}

} // namespace
