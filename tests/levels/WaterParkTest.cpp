#include "core/Layer.h"
#include "core/RM.h"
#include "levels/waterpark/WaterBalloon.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/particles/ParticleSystem.h"
#include "props/water/WaterVolume.h"
#include "support/LevelTest.h"

namespace {

using WaterBalloons = LevelTest;

int Puddles() {
    return static_cast<int>(World::FindAll<WaterVolume>().size());
}

TEST_F(WaterBalloons, AnArmedBalloonBurstsOnlyOnAHardLandingOnTheGroundOrACatcher) {
    struct Case {
        const char* what;
        Vector3 from;
        float breakForce = 2;
        bool dontBreak = false;
        bool bursts = false;
        bool inTheHole = false; ///< Falling, where only the rim stops it.
    };
    const Case cases[] = {
        {"a long fall to the ground, armed after 1.6 s", {2, 12, 4}, 2, false, true},
        {"a drop that lands before it is armed", {2, 3, 4}},
        {"a landing softer than its break force", {2, 12, 4}, 1e6f},
        {"a long fall onto a catcher", {-3, 14, 4}, 2, false, true},
        {"a long fall onto any other shelf", {5, 14, 4}},
        {"a long fall onto the hole's rim", {9, 14, 4}, 2, false, true, true},
        {"a balloon that is told not to break", {2, 12, 4}, 2, true},
    };
    for (const Case& test : cases) {
        LoadLevel(R"(
            - {use: Water/Effects}
            - {name: Catcher, at: [-3, 2, 4], BoxCollider: {size: [2, 0.2, 2]}}
            - {name: Shelf, at: [5, 2, 4], BoxCollider: {size: [2, 0.2, 2]}}
            - {name: Rim, at: [9, 2, 4], layer: Hole, BoxCollider: {size: [2, 0.2, 2]}})");
        SceneObject& copy = World::Instantiate(Content::Template("Water/Balloon"), test.from, Quaternion{});
        copy.Get<WaterBalloon>()->breakForce = test.breakForce;
        copy.Get<WaterBalloon>()->debugDontBreak = test.dontBreak;
        if (test.inTheHole)
            copy.SetLayer(Layer::Fall);
        const Ref<SceneObject> balloon = copy;
        float lowest = test.from.y;
        const bool burst = RunUntil(
            [&] {
                if (balloon)
                    lowest = std::min(lowest, balloon->Position().y);
                return !balloon;
            },
            3);
        EXPECT_EQ(burst, test.bursts) << test.what;
        EXPECT_EQ(Puddles(), test.bursts ? 1 : 0) << test.what;
        if (!burst)
            continue;
        EXPECT_TRUE(Audio::IsPlaying("Water Balloon Pop")) << test.what;
        const Vector3 puddle = World::FindAll<WaterVolume>().front()->Owner().Position();
        EXPECT_LT(Distance(puddle, WithY(test.from, 0)), 0.3f) << test.what << ": the puddle lies on the ground below";
        ASSERT_TRUE(RM::waterSplashParticles) << test.what;
        EXPECT_TRUE(RM::waterSplashParticles->IsPlaying()) << test.what;
        EXPECT_LT(Distance(RM::waterSplashParticles->Owner().Position(), WithY(test.from, lowest)), 0.5f)
            << test.what << ": the splash is where it burst";
    }
}

} // namespace
