/*
 * Each test loads one of the yard's props and plays the hole's part: resting under it, passing by,
 * burning, or knocking it loose. Most of the props are meant to act once, so the tests repeat the
 * trigger afterwards and check that nothing more happens. Time spent in place matters too, so
 * several tests come close to the needed time, leave, and come back. Results are read from the
 * scene itself, such as a door's direction, a body that has been let go, or the current camera
 * shot.
 */
#include "levels/pottery/BalloonManager.h"
#include "levels/pottery/GateLatchTrigger.h"
#include "levels/pottery/PotterKid.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/system/AchievementService.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/movers/Rotate.h"
#include "support/LevelTest.h"

namespace {

class PotteryYard : public LevelTest {
protected:
    /// The times at which the kid barks, within the next few seconds.
    std::vector<float> BarksWithin(float seconds) {
        // The kid's event switches on the Heard object. Polling it every frame and switching it
        // off again turns that into a list of times, with at most one bark a frame. A bark left
        // over from before the call would count as the first, so callers clear the flag when that
        // matters.
        std::vector<float> times;
        for (const float end = Time::Now() + seconds; Time::Now() < end; RunFrames()) {
            if (Named("Heard").IsActive())
                times.push_back(Time::Now());
            Named("Heard").SetActive(false);
        }
        return times;
    }

    // The balloon flies along a two-point path in two seconds, and Ember is the object that sets
    // the hole alight. The returned reference belongs to the loaded level and ends with it.
    BalloonManager& LoadBalloon() {
        LoadLevel(R"(
            - {use: Test/Cube, name: Ember, tag: fire, at: [-4, 0, 0]}
            - use: Pottery/Mooring
              at: [3, 0, 2]
              BalloonManager: {cam: Near, balloonFlyPath: Path, balloonFlyTime: 2, pup: Pup}
              children: [{name: Path, Spline: {points: [[0, 1.3, 0], [0, 9, 20]]}}, {name: Pup}]
            )");
        return Named<BalloonManager>("Mooring");
    }

    static constexpr Vector3 UNDER_BALLOON{3, 0, 2}, BESIDE_BALLOON{0, 0, 2};
};

} // namespace

TEST_F(PotteryYard, TheKidBarksAtAVisibleHoleAsOftenAsHisBreathAllows) {
    LoadLevel(R"(
        - {name: Heard, active: false}
        - use: Pottery/Kid
          at: [0, 0, 5]
          PotterKid:
            barkEvent: Heard.SetActive(true)
            barkSpots: [{worldPosition: [4, 0, 0]}, {worldPosition: [4, 0, 0], onlyUseOnce: true},
                        {worldPosition: [-4, 0, 0], onlyUseOnce: true}]
        )");
    EXPECT_TRUE(BarksWithin(1).empty());

    SteerTo({4, 0, 0});
    // Two spots share this place, and the single-use one is spent even though the kid has no
    // breath left to answer it.
    EXPECT_TRUE(Named<PotterKid>("Kid").barkSpots[1].used) << "reached while he was out of breath";
    Named("Heard").SetActive(false);
    const std::vector<float> barks = BarksWithin(6);
    ASSERT_GE(barks.size(), 3u);
    // The gap between barks varies, so anything from 1.64 to 2.02 seconds passes.
    EXPECT_NEAR(barks[1] - barks[0], 1.83f, 0.19f);

    SteerTo({0, 0, 0});
    // The result is thrown away on purpose. This only lets barks from the last spot die out before
    // the single-use one is counted.
    BarksWithin(2);
    SteerTo({-4, 0, 0});
    // Five seconds would leave room for at least two barks at his usual pace, so exactly one shows
    // that the spot was used up.
    EXPECT_EQ(BarksWithin(5).size(), 1u);

    SteerTo({4, 0, 0});
    // This spot does repeat, so only the hidden hole can explain the silence.
    RM::holeScale->Hide();
    Named("Heard").SetActive(false);
    EXPECT_TRUE(BarksWithin(3).empty());
}

TEST_F(PotteryYard, AShiftedWheelDropsItsPotAndWindsDownOnce) {
    LoadLevel("- {use: Pottery/Wheel, at: [4, 0, 0]}");
    Rotate& spindle = Named<Rotate>("Spindle");
    ASSERT_GT(spindle.speed, 0);
    ASSERT_TRUE(Named<Rigidbody>("Lopsided").isKinematic);

    // Moving the wheel by 0.3 stands in for a knock from the hole.
    Named("Wheel").Translate({0.3f, 0, 0});
    const float fullSpeed = spindle.speed;
    RunFor(0.5f);
    // Half a second in, a quarter of the speed is left, and soon after the spindle must stand
    // exactly still.
    EXPECT_NEAR(spindle.speed / fullSpeed, 0.25f, 0.05f);
    EXPECT_FALSE(Named<Rigidbody>("Lopsided").isKinematic);
    RunFor(0.6f);
    EXPECT_EQ(spindle.speed, 0);

    // Restoring the speed and shifting the wheel further would set off a second winding down if
    // the first had not been remembered.
    spindle.speed = fullSpeed;
    Named("Wheel").Translate({1, 0, 0});
    RunFor(0.5f);
    EXPECT_EQ(spindle.speed, fullSpeed);
}

TEST_F(PotteryYard, TheLatchOpensOnceForAHoleThatRestsUnderIt) {
    LoadLevel("- {use: Pottery/Gate, at: [3, 0, 1.4], FallState: {freezeUntilCamera: 9}}");
    GateLatchTrigger& latch = Named<GateLatchTrigger>("Gate");
    // Each leg between 7 and -1 passes under the latch at x 3. If those short visits were added
    // together, the gate would open here.
    for (const float x : {7.0f, -1.0f, 7.0f, -1.0f})
        SteerTo({x, 0, 0}, 0.4f);
    EXPECT_FALSE(latch.wasOpened) << "passing by does not add up";

    SteerTo({3, 0, 0});
    RunFor(4);
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
    EXPECT_TRUE(TakeWarnings().empty()) << "a second opening would ask for a shot that is not there";
    // The door's right side turns from the x axis to the z axis when it is open, and back to x
    // when closed.
    EXPECT_GT(Named("Door").Right().z, 0.9f);

    latch.CloseDoor();
    RunFor(1);
    EXPECT_GT(Named("Door").Right().x, 0.99f);
}

TEST_F(PotteryYard, OnlyABurningHoleBeneathItFillsTheBalloon) {
    const BalloonManager& balloon = LoadBalloon();
    EXPECT_FALSE(Named("Pup").IsActive());
    // The first visit is in place but without fire, the second burning but out of place. Neither
    // alone may add any air.
    SteerTo(UNDER_BALLOON);
    RunFor(2);
    EXPECT_EQ(balloon.GetInflation(), 0);

    ASSERT_TRUE(Swallow("Ember"));
    SteerTo(BESIDE_BALLOON);
    RunFor(2);
    EXPECT_EQ(balloon.GetInflation(), 0);

    // Twice nearly long enough is not enough.
    const float cameraZ = RM::mainCamera->Owner().Position().z;
    for (int visit = 0; visit < 2; ++visit) {
        SteerTo(UNDER_BALLOON);
        // The wait for 0.9 and the 1.7 seconds after it bring the balloon close to tearing loose,
        // but the hole leaves before it does.
        ASSERT_TRUE(RunUntil([&] { return balloon.GetInflation() >= 0.9f; }));
        RunFor(1.7f);
        EXPECT_LT(RM::mainCamera->Owner().Position().z, cameraZ - 1);
        EXPECT_NEAR(Named("Envelope").LocalScale().x, 1, 0.01f);
        SteerTo(BESIDE_BALLOON);
        RunFor(1);
        // Leaving lets air out again, so the second visit cannot carry on from where the first
        // stopped.
        EXPECT_LT(balloon.GetInflation(), 0.7f);
    }
    EXPECT_FALSE(balloon.GetIsBreaking());
}

TEST_F(PotteryYard, AFullBalloonTearsOutItsAnchorsAndFliesAway) {
    // Unlocked names are joined together, so a second unlock would make the string longer and fail
    // the comparison.
    struct Store : AchievementService {
        void Unlock(std::string_view id) override { unlocked += id; }
        void Clear(std::string_view) override {}
        std::string unlocked;
    };
    AchievementService::Install(std::make_unique<Store>());
    const BalloonManager& balloon = LoadBalloon();
    ASSERT_TRUE(Swallow("Ember"));
    SteerTo(UNDER_BALLOON);
    ASSERT_TRUE(RunUntil([&] { return balloon.GetIsBreaking(); }));
    RunFor(5);

    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
    EXPECT_EQ(static_cast<Store*>(AchievementService::Installed())->unlocked, "RELEASE_HOT_AIR_BALLOON");
    // The mooring stands at (3, 0, 2) and the path ends at (0, 9, 20) from it, which gives (3, 9,
    // 22).
    EXPECT_LT(Length(Named("Balloon").Position() - Vector3(3, 9, 22)), 0.3f);
    EXPECT_FALSE(Audio::IsPlaying("Rope Tension Loop"));
    for (const HookPanel& panel : balloon.panels) {
        EXPECT_FALSE(panel.hookPanel->Get<Rigidbody>()->isKinematic);
        EXPECT_FALSE(panel.debrisObjects.at(0)->Get<Rigidbody>()->isKinematic);
        EXPECT_FALSE(panel.hookPanel->FindChild("Rope")->IsActive());
    }
}

TEST_F(PotteryYard, APotThatComesDownBesideTheHoleBreaks) {
    LoadLevel(R"(
        - {use: Pottery/Plinth, at: [4, 0, 0]}
        - {use: Pottery/FragileJug, at: [4, 1.06, 0]}
        )");
    // This handle turns false when the jug is destroyed, where a plain reference would be left
    // dangling.
    const Ref<SceneObject> jug = Named("FragileJug");
    jug->Translate({1, 0, 0});
    // A body at rest may be asleep and would hang in the air after being moved by hand.
    jug->Get<Rigidbody>()->WakeUp();
    ASSERT_TRUE(RunUntil([&] { return !jug; }, 2));
    EXPECT_TRUE(Audio::IsPlaying("Pot Break"));
}
