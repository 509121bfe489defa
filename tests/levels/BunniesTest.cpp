/*
 * Runs the bunny level in miniature: bunnies are swallowed, a breeding cutscene adds kids to the
 * hole, and a burst then shoots the contents out and breaks the house. LoadWarren must come first,
 * since the other helpers look up objects in the scene it builds. After that a test swallows a
 * set, passes the cutscene with AwaitWave and follows the burst with TimeBurst. Events are
 * observed through child objects that start inactive and are switched on when the event fires.
 */
#include "levels/bunnies/CheckForNumberOfBunnies.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/FracturedObject.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "support/LevelTest.h"

#include <fmt/ranges.h>

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

constexpr float KID_GROWTH = 0.1f;

/// Bunnies that sit still, A to D, a two-storey house behind them, and as many kids as a test asks for.
class BunniesTest : public LevelTest {
protected:
    // The sets, the number of kids and the behavior vary by test. The four adults have a
    // scaleModifier of 0 where the kids have 0.2, so swallowing adults doesn't blur the growth
    // that is measured. The kids are kept far off at z -30.
    void LoadWarren(std::string_view sets, int kidCount, std::string_view behavior = "Normal") {
        constexpr const char* KID =
            "{use: Test/Ball, tag: bunny, FallState: {scaleModifier: 0.2, detailObject: false}}";
        // Braces in this template are doubled for fmt. The bunny descriptions are passed in as
        // arguments, which fmt doesn't parse, so theirs stay single.
        LoadLevel(fmt::format(R"(
            - name: Warren
              CheckForNumberOfBunnies:
                {{bunnySets: [{0}], kidBunnies: Kids/*, behavior: {1}, onCompleteEvent: Done.SetActive(true)}}
              BunniesManager:
                {{orgyCutscene: self, orgyCutsceneHolder: Boom, holeCutscenePosition: Boom, carrotHouseHolder: House,
                  carrotHouseFrac: House, carrotHouseAnimator: House, carrotHouseBreakParticles: Dust,
                  freezeFallStates: House/*, setInactiveOnExplode: [Awning], _onBreak: Broken.SetActive(true)}}
              GameCutscene: {{shots: [{{holdTime: 60}}], returnToStartingCamera: false}}
              NuvSceneEventDatabase:
                events:
                  - {{id: BUNNIES_CUTSCENE, triggerEvent: Announced.SetActive(true)}}
                  - {{id: BUNNIES_COMPLETE, triggerEvent: Freed.SetActive(true)}}
              children:
                - {{name: Boom}}
                - {{name: Awning}}
                - {{name: Dust, ParticleSystem: {{playOnEnable: false, burst: 3}}}}
                - {{name: Done, active: false}}
                - {{name: Broken, active: false}}
                - {{name: Announced, active: false}}
                - {{name: Freed, active: false}}
                - name: House
                  at: [0, 0, 8]
                  FracturedObject: {{}}
                  Animator: carrot_house
                  children: [{{use: Test/Cube}}, {{name: Loft, use: Test/Cube, at: [2, 4, 0]}}]
            - {{name: A, at: [-3, 0.25, 0], {3}}}
            - {{name: B, at: [3, 0.25, 0], {3}}}
            - {{name: C, at: [-6, 0.25, 4], {3}}}
            - {{name: D, at: [6, 0.25, 4], {3}}}
            - {{name: Kids, at: [0, 0.25, -30], children: [{2}]}})",
                              sets, behavior, fmt::join(std::vector(kidCount, KID), ", "),
                              "use: Test/Ball, tag: bunny, FallState: {scaleModifier: 0, detailObject: false}"));
    }

    static CheckForNumberOfBunnies& Counter() { return Named<CheckForNumberOfBunnies>("Warren"); }
    static bool Happened(std::string_view flag) { return Named(flag).IsActive(); }
    static int Held() { return RM::holeContents->GetCount(); }

    // Waits for the start first, because waiting only for the end would succeed before the
    // cutscene had begun. A failed ASSERT_TRUE leaves this helper but not the test that called it.
    void AwaitWave() {
        ASSERT_TRUE(RunUntil(GameCutscene::IsAnyPlaying));
        ASSERT_TRUE(RunUntil([] { return !GameCutscene::IsAnyPlaying(); }));
    }

    /// Runs to the end of the breeding. Returns the seconds between one shot of the burst and the next.
    std::vector<float> TimeBurst() {
        std::vector<float> gaps;
        std::optional<float> lastShot;
        int held = Held();
        EXPECT_TRUE(RunUntil(
            [&] {
                // The exchange stores the new count and hands back the old one, so this holds in a
                // frame where the hole has lost something. The first shot has no predecessor and
                // records no gap: four shots give three gaps.
                if (std::exchange(held, Held()) > Held())
                    if (const std::optional<float> previous = std::exchange(lastShot, Time::Now()))
                        gaps.push_back(Time::Now() - *previous);
                return Happened("Done");
            },
            20));
        return gaps;
    }
};

TEST_F(BunniesTest, SetsAreClearedInOrderAndOneAFrame) {
    // The empty third set counts as cleared as soon as its turn comes, without anything being
    // swallowed.
    LoadWarren("{bunnies: [A, B]}, {bunnies: [C]}, {bunnies: []}, {bunnies: [D]}", 1);
    EXPECT_FALSE(Counter().kidBunnies[0]->IsActive());
    const auto park = [](std::string_view name, float height) {
        Named(name).SetActive(false);
        Named(name).SetPosition({0, height, 0});
    };

    // An inactive bunny counts as gone at a height of -4 but not at -3.9, so B holds back the
    // first set. C, far up at 900, counts as gone too, but its set has to wait its turn.
    park("A", -4);
    park("B", -3.9f);
    park("C", 900);
    RunFrames(3);
    EXPECT_EQ(Counter().GetCurrentBunnySetIndex(), -1);
    EXPECT_EQ(Counter().GetCurrentBunnySet(), nullptr);

    park("B", -5);
    // Three sets are ready at once, yet the index moves by one a frame. It stops at 2 because D is
    // still there.
    for (const int expected : {0, 1, 2, 2}) {
        RunFrames();
        EXPECT_EQ(Counter().GetCurrentBunnySetIndex(), expected);
    }

    // Bringing A back doesn't undo a cleared set, and a destroyed bunny counts as gone.
    park("A", 0);
    Named("D").Destroy();
    RunFrames(4);
    EXPECT_EQ(Counter().GetCurrentBunnySet(), &Counter().bunnySets.back());
}

TEST_F(BunniesTest, APairBreedsBurstsOutAndBringsTheHouseDown) {
    LoadWarren("{bunnies: [A, B], kidBunnyYield: 4}", 5);
    const float startSize = RM::holeScale->GetScale();
    ASSERT_TRUE(Swallow("A"));
    RunFor(2);
    EXPECT_FALSE(GameCutscene::IsAnyPlaying());
    ASSERT_TRUE(Swallow("B"));

    AwaitWave();
    // The two parents and three kids. Five kids were on hand, so the supply was not what limited
    // the wave.
    EXPECT_EQ(Held(), 2 + 3);
    EXPECT_EQ(Counter().GetBunniesCollected(), 2 + 3);
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
    EXPECT_NEAR(Named("Boom").Position().x, RM::holePos.x, 0.01f);
    RunFor(1.5f);
    EXPECT_NEAR(RM::holeScale->GetScale(), startSize + 8 * KID_GROWTH, 0.01f);

    // Four shots, the last after a longer pause. They take the five held down to the one that
    // remains.
    EXPECT_THAT(TimeBurst(), ElementsAre(FloatNear(0.15f, 0.04f), FloatNear(0.15f, 0.04f), FloatNear(1, 0.04f)));
    EXPECT_EQ(Counter().GetBunniesCollected(), 1);
    EXPECT_FALSE(RM::holeContents->inLaunchSequence);
    // The house still stands when the burst is over; it breaks a little later, and within 1.4
    // seconds.
    EXPECT_NEAR(Named("Loft").Position().y, 4, 0.01f);

    ASSERT_TRUE(RunUntil([] { return Happened("Broken"); }, 1.4f));
    EXPECT_FALSE(Named("Awning").IsActive());
    // The house object stays where it was, and only its pieces fall, as the Loft shows.
    EXPECT_EQ(Named("House").Position(), Vector3(0, 0, 8));
    RunFor(2);
    EXPECT_LT(Named("Loft").Position().y, 1);
}

TEST_F(BunniesTest, BreedingWaitsForEachSetAndTheBandGrows) {
    LoadWarren("{bunnies: [A, C]}, {bunnies: [B]}, {bunnies: [D]}", 3, "HQ");
    // Counts how many of the three loops are playing; one more joins with each wave.
    const auto band = [] {
        return std::ranges::count_if(std::array{"UkeLoop_Uke2", "UkeLoop_Uke1", "UkeLoop_Shaker"},
                                     [](const char* cue) { return Audio::IsPlaying(cue); });
    };
    ASSERT_TRUE(Swallow("A"));
    ASSERT_TRUE(Swallow("B"));
    RunFor(3);
    EXPECT_FALSE(GameCutscene::IsAnyPlaying()) << "Two have met, but they are not a set";

    // That clears two sets at once, and each gets its wave.
    ASSERT_TRUE(Swallow("C"));
    ASSERT_TRUE(RunUntil([&] { return band() == 1; }));
    ASSERT_TRUE(RunUntil([&] { return band() == 2; }));
    AwaitWave();
    RunFor(3);
    // Three adults, and one kid from each of the two waves.
    EXPECT_EQ(Held(), 3 + 2);
    EXPECT_EQ(band(), 0);

    ASSERT_TRUE(Swallow("D"));
    ASSERT_TRUE(RunUntil([&] { return band() == 3; }));
    EXPECT_EQ(RM::holeContents->holeParticles.heartParticles->rate, 4);
}

TEST_F(BunniesTest, WithTooFewKidsTheBurstEndsWhenTheHoleIsEmpty) {
    LoadWarren("{bunnies: [A, B], kidBunnyYield: 6}", 1);
    ASSERT_TRUE(Swallow("A"));
    ASSERT_TRUE(Swallow("B"));
    AwaitWave();
    // The yield asks for more than there is: with one kid to be had, the hole holds two parents
    // and that kid.
    EXPECT_EQ(Held(), 3);

    // Two gaps mean three shots, so here nothing is kept back. The burst must end on the empty
    // hole and still go on to break the house.
    EXPECT_EQ(TimeBurst().size(), 2u);
    EXPECT_TRUE(RunUntil([] { return Happened("Broken"); }, 2));
}

TEST_F(BunniesTest, AtHeadquartersTheSceneTakesOverAndNothingFalls) {
    LoadWarren("{bunnies: [A, B], kidBunnyYield: 3}", 2, "HQ");
    ASSERT_TRUE(Swallow("A"));
    ASSERT_TRUE(Swallow("B"));
    AwaitWave();
    EXPECT_TRUE(Happened("Announced"));

    const Vector3 heldAt = RM::holePos;
    // Neither steering nor launching has any effect while the level waits for its scene, so the
    // hole stays put and keeps all four.
    SteerTo({-3, 0, 0});
    Launch();
    RunFor(4);
    EXPECT_LT(HoleDistanceTo(heldAt), 0.01f);
    EXPECT_EQ(Held(), 4);

    // The burst is held back until this call releases it.
    Counter().SetWaitForCutscene(false);
    const std::vector<float> gaps = TimeBurst();
    // The number is checked on its own because Each also accepts an empty list. Here the last shot
    // comes without the longer pause seen in the normal behavior.
    EXPECT_EQ(gaps.size(), 2u);
    EXPECT_THAT(gaps, Each(FloatNear(0.15f, 0.04f)));
    RunFor(2);
    EXPECT_TRUE(Happened("Freed"));
    // At headquarters the burst leaves the house whole and the camera at index 0.
    EXPECT_FALSE(Named<FracturedObject>("House").IsBroken());
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);
}

} // namespace
