/*
 * Plays small sky levels through the hole: things are swallowed, carried to a point of the ground
 * and launched, and the clouds are judged by what becomes of them. LoadSky adds to each scene a
 * spring, which fills the hole with water on demand, and a last ball far from the clouds. ThrowUp
 * joins swallowing, steering and launching, while RunFor and RunUntil let time pass between the
 * checks. The order matters: a spray needs a visit to the spring first, and a throw needs its
 * object in the hole.
 */
#include "levels/sky/Cloud.h"
#include "levels/sky/CloudGrabber.h"
#include "levels/sky/CloudHutKnockerButton.h"
#include "levels/sky/Raincloud.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/joints/Joint.h"
#include "platform/render/renderers/Renderer.h"
#include "presentation/camera/CameraManager.h"
#include "props/water/WaterVolume.h"
#include "support/TwoRateLevelTest.h"

namespace {

class SkyClouds : public TwoRateLevelTest {
protected:
    /// With a spring to fill the hole at (-5, 0, -2).
    void LoadSky(std::string_view objects) {
        LoadLevel(fmt::format("{}\n- {{use: Water/Effects}}\n- {{use: Water/Spring, at: [-5, 0, -2], scale: 1}}\n"
                              "- {{use: Test/Ball, name: Last, at: [-7, 0, 9], FallState: {{winOnCollected: true}}}}",
                              objects));
    }

    /// Swallows it, and throws it up from that point of the ground.
    void ThrowUp(std::string_view name, Vector3 from) {
        // A failed ASSERT in a helper returns from the helper only, so the calling test goes on to
        // its next line.
        ASSERT_TRUE(Swallow(name)) << name;
        SteerTo(from);
        // The launch waits until the camera has come to rest, and a camera still moving after 3
        // seconds fails the throw.
        ASSERT_TRUE(RunUntil([] { return !RM::cameraManager->GetMoving(); }, 3));
        Launch();
    }

    /// But the spring.
    static std::vector<Ref<WaterVolume>> Puddles() {
        // The spring that LoadSky adds is a WaterVolume as well, so it is taken out by name. What
        // remains is water that came from the sky.
        std::vector<Ref<WaterVolume>> puddles = World::FindAll<WaterVolume>();
        std::erase_if(puddles, [](Ref<WaterVolume> water) { return water->Owner().Name() == "Spring"; });
        return puddles;
    }
    static float Grey(std::string_view name) {
        // One channel is enough for a grey. 1 is a white, empty cloud, and 0x20 / 255, about
        // 0.125, is the darkest it gets.
        return Named(name).GetInChildren<Renderer>()->CurrentMaterial().GetColor().r;
    }
};
AT_BOTH_RATES(SkyClouds);

} // namespace

TEST_P(SkyClouds, TheRaincloudKeepsWhatIsThrownInAndRainsItOutAsPuddlesThatGiveItBack) {
    LoadSky(R"(
        - {use: Sky/Raincloud, at: [4, 6, 4]}
        - {use: Test/Cube, name: Kettle, at: [-3, 0, 0], FallState: {detailObject: false}}
        - {use: Test/Cube, name: Spoon, at: [-3, 0, 2], FallState: {detailObject: false}}
        )");
    ThrowUp("Kettle", {1.5f, 0, 4});
    ASSERT_TRUE(RunUntil([] { return !IsOn("Kettle"); }, 1)) << "caught";
    RunFor(0.5f);
    // One thing of the two it takes to rain puts the colour midway between 1 and 0.125, at about
    // 0.56.
    EXPECT_NEAR(Grey("Raincloud/Puff"), (1 + 0x20 / 255.0f) / 2, 0.02f) << "half full, half dark";
    EXPECT_TRUE(Puddles().empty());

    ThrowUp("Spoon", {1.5f, 0, 4});
    ASSERT_TRUE(RunUntil([] { return !Puddles().empty(); }, 1));
    EXPECT_TRUE(Audio::IsPlaying("Thunder"));
    EXPECT_TRUE(Named<ParticleSystem>("Raincloud/Rain").IsPlaying());
    RunFrames();
    EXPECT_TRUE(IsOn("Raincloud/Bolts"));
    RunFor(0.5f);
    EXPECT_FALSE(IsOn("Raincloud/Bolts")) << "the flashes end as the shaking settles";
    EXPECT_NEAR(Grey("Raincloud/Puff"), 1, 0.02f) << "empty again";

    // The Refs are kept rather than sought again, because one turning false is how the test later
    // learns which puddle was drunk.
    const std::vector<Ref<WaterVolume>> puddles = Puddles();
    ASSERT_EQ(puddles.size(), 2);
    for (const Ref<WaterVolume> puddle : puddles) {
        EXPECT_NEAR(puddle->Owner().Position().y, 0, 0.01f);
        // Only the flat distance from the point below the cloud counts here, as the height was
        // checked on its own.
        EXPECT_LT(Distance(WithY(puddle->Owner().Position(), 0), Vector3(4, 0, 4)), 1.5f);
    }
    EXPECT_FALSE(IsOn("Kettle"));
    EXPECT_FALSE(IsOn("Spoon"));
    // Which puddle holds which item is left open. The two must only both be set and differ, so
    // that neither item is lost or given back twice.
    const std::array items{puddles[0]->itemToSpawn, puddles[1]->itemToSpawn};
    ASSERT_TRUE(items[0] && items[1] && items[0] != items[1]);

    // A full hole drinks no more, so it drinks one puddle.
    SteerTo(puddles[0]->Owner().Position());
    // The hole aims at the first puddle, but both lie within 1.5 of the same point and it may
    // reach the other first. Either will do.
    ASSERT_TRUE(RunUntil([&] { return !puddles[0] || !puddles[1]; }, 3));
    RunFor(1);
    // If puddles[0] is still there, puddles[1] was the one drunk, so the index is 1.
    const int drunk = puddles[0] ? 1 : 0;
    // The hole stands where the item returns and may swallow it again at once, so being in the
    // hole counts as back too.
    const auto back = [](const SceneObject& item) { return item.IsActive() || item.Get<FallState>()->GetInHole(); };
    EXPECT_TRUE(back(*items[drunk])) << "given back once its puddle was drunk";
    EXPECT_FALSE(back(*items[1 - drunk])) << "the other puddle keeps its own";
}

TEST_P(SkyClouds, WithNoGroundBelowTheRaincloudDropsWhatItHolds) {
    // The same cloud is tried twice in a fresh level: once with a mask that finds the ground, once
    // with one that finds nothing below.
    for (const char* mask : {"Ground", "NoCollision"}) {
        LoadSky(fmt::format(R"(
            - {{use: Sky/Raincloud, at: [4, 6, 4], Raincloud: {{contentsBeforeRain: 1, groundMask: [{}]}}}}
            - {{use: Test/Cube, name: Kettle, at: [4, 6, 4], active: false,
               children: [{{at: [0, 0.3, 0], BoxCollider: {{size: 0.2}}}}]}}
            )",
                            mask));
        const bool ground = std::string_view(mask) == "Ground";
        // The kettle waits inside the cloud and is caught as it appears. With contentsBeforeRain
        // at 1, this single catch is enough to start the rain.
        Named("Kettle").SetActive(true);
        ASSERT_TRUE(RunUntil([] { return Named<ParticleSystem>("Raincloud/Rain").IsPlaying(); }, 1)) << mask;
        EXPECT_EQ(Puddles().size(), ground ? 1 : 0) << mask << ": one, for all of the kettle's colliders";
        // With ground below, the puddle keeps the kettle switched off. Without it there is no
        // puddle, so the kettle itself must be on again.
        EXPECT_EQ(IsOn("Kettle"), !ground) << mask;
        if (!ground) {
            EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("finds no ground below")));
            EXPECT_TRUE(RunUntil([] { return Named<FallState>("Kettle").GetInHole(); }, 3))
                << "it falls from where the ground was sought, and counts as swallowed";
        }
    }
}

TEST_P(SkyClouds, OnItsShotTheRaincloudStrikesEmptyAndLeavesForGood) {
    LoadSky("- {use: Sky/Raincloud, at: [4, 6, 4], Raincloud: {goAwayOnCamera: 1}}");
    RunFor(1);
    // Still on the first shot, the cloud must stay quiet. Otherwise the rain seen below could have
    // begun without the camera.
    EXPECT_FALSE(Named<ParticleSystem>("Raincloud/Rain").IsPlaying());
    RM::cameraManager->NextCamera();
    ASSERT_TRUE(RunUntil([] { return Named<ParticleSystem>("Raincloud/Rain").IsPlaying(); }, 5));
    EXPECT_FALSE(RM::cameraManager->GetMoving());
    EXPECT_TRUE(Puddles().empty()) << "nothing was stored";
    EXPECT_FALSE(Named<Collider>("Raincloud").IsEnabled());
    // The height is taken once the cloud is on its way, so one second more should add LEAVE_SPEED,
    // give or take 0.1.
    const float y = At("Raincloud").y;
    RunFor(1);
    EXPECT_NEAR(At("Raincloud").y, y + Raincloud::LEAVE_SPEED, 0.1f);
}

TEST_P(SkyClouds, ASprayedCloudSwellsUntilPastItsSizeAndThenBreaksLoose) {
    LoadSky("- {use: Sky/Cloud, at: [2, 4, 2]}");
    const float mass = Named<Rigidbody>("Cloud").mass;
    EXPECT_TRUE(Named("Cloud").Get<Joint>());
    // Passing over the spring fills the hole, which makes the next launch a jet of water instead
    // of a throw.
    SteerTo({-5, 0, -2});
    ASSERT_TRUE(RM::holeContents->GetWater());
    SteerTo({2, 0, 2});
    Launch();
    RunFor(1.5f);
    // The size is the length of the scale vector, so a cloud of scale 1 starts at the square root
    // of 3, about 1.73, and passes 2 at a scale of about 1.155.
    const float size = Length(Named("Cloud").LocalScale());
    EXPECT_GT(size, 2);
    EXPECT_LT(size, 2 * Cloud::CLOUD_GROW_SPEED) << "it stopped at the first step past";
    // The mass grows in step with the scale. At a size of 2 it would be about 1.155 times what it
    // was.
    EXPECT_NEAR(Named<Rigidbody>("Cloud").mass / mass, size / std::sqrt(3.0f), 1e-3f);
    EXPECT_NEAR(Grey("Cloud"), 0x20 / 255.0f, 0.02f);
    EXPECT_FALSE(Named("Cloud").Get<Joint>()) << "unpinned";
    EXPECT_TRUE(RunUntil([] { return At("Cloud").y < 1; }, 3)) << "it falls";
}

TEST_P(SkyClouds, TheGrabberTakesOnlyWhatFliesUpUntilItCatchesItsKey) {
    LoadSky(R"(
        - {use: Sky/Grabber, at: [-3, 6, 3], CloudGrabber: {cloudGrabber: Key}}
        - {use: Test/Cube, name: Hailstone, at: [-2.5, 9, 3.5], active: false}
        - {use: Test/Cube, name: Kettle, at: [3, 0, 0], FallState: {detailObject: false}}
        - {use: Test/Cube, name: Key, at: [3, 0, 2], FallState: {detailObject: false}}
        - {use: Test/Cube, name: Spoon, at: [-1, 0, 0], FallState: {detailObject: false}}
        )");
    // The hole waits well away from where the hailstone lands, so that the stone is found on the
    // ground and not swallowed.
    SteerTo({0, 0, -3});
    Named("Hailstone").SetActive(true);
    RunFor(2);
    EXPECT_LT(Distance(At("Hailstone"), {-2.5f, 0, 3.5f}), 0.5f) << "falling through, it is left alone";

    ThrowUp("Kettle", {-3.5f, 0, 2.5f});
    // Thrown straight up at x = -3.5, the kettle can pass x = 1 only if the grabber carries it
    // over.
    ASSERT_TRUE(RunUntil([] { return At("Kettle").x > 1; }, 1));
    EXPECT_LT(Distance(WithY(At("Kettle"), 0), {2, 0, 3}), 0.75f) << "in the box";
    EXPECT_NEAR(Named("Kettle").EulerAngles().z, 90, 1);

    ThrowUp("Key", {-3.5f, 0, 2.5f});
    ASSERT_TRUE(RunUntil([] { return !Named<CloudGrabber>("Grabber").grabActive; }, 1));
    ThrowUp("Spoon", {-2.1f, 0, 2.2f}); // Beside the key, which falls back where it flew.
    RunFor(1);
    // The grabber hangs at 6, so a spoon above 8 has flown right past it.
    EXPECT_GT(At("Spoon").y, 8) << "switched off, it lets things fly on";
}

TEST_P(SkyClouds, TheKnockerRingsTheBellEveryTimeAndRaisesThePlatformOnce) {
    LoadSky("- {use: Sky/Knocker, at: [2, 0, 2]}");
    CloudHutKnockerButton& knocker = Named<CloudHutKnockerButton>("Knocker");
    knocker.Do();
    RunFor(0.2f);
    EXPECT_TRUE(Audio::IsPlaying("Bell Ring"));
    EXPECT_GT(Named<Rigidbody>("Knocker/Bell").Velocity().z, 0);
    EXPECT_FALSE(Audio::IsPlaying("Elevator"));
    knocker.Do(); // Before the platform moves: still once.
    ASSERT_TRUE(RunUntil([] { return Audio::IsPlaying("Elevator"); }, 1));
    RunFor(3.2f);
    EXPECT_NEAR(At("Knocker/Lift").y, 2.5f, 0.01f);
    // Both travel 2.5 in opposite directions, the gate from 2 down to -0.5. Two knocks before the
    // start must not double that.
    EXPECT_NEAR(At("Knocker/Gate").y, 2 - 2.5f, 0.01f);
    EXPECT_FALSE(Audio::IsPlaying("Elevator"));

    knocker.Do();
    RunFor(0.2f);
    EXPECT_TRUE(Audio::IsPlaying("Bell Ring"));
    RunFor(2);
    // Two seconds after a third knock the lift has not left its height, though the bell rang
    // again.
    EXPECT_NEAR(At("Knocker/Lift").y, 2.5f, 0.01f);
}
