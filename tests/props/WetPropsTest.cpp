/*
 * Plays short scenes with water props and checks where things end up, how they look and what can
 * be heard. A test loads its own level from YAML text, steers the hole, launches or squirts water,
 * and lets simulated time pass before it measures. Objects are found by name, so the names in the
 * expectations must match those in the templates. Physical results are given as ranges, since a
 * body settles near a value and not exactly on it.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/joints/Joint.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "props/PropTest.h"
#include "props/water/WaterWheelBehavior.h"
#include "props/water/WetBehavior.h"

namespace {

class WetProps : public PropTest {};
AT_BOTH_RATES(WetProps);

TEST_P(WetProps, APoolIsDrunkAHoleAtATimeAndGivesUpWhatItHid) {
    LoadWetLevel("- {use: Water/Pool, at: [4, 0, 2], WaterVolume: {itemToSpawn: Cube}}\n- {use: Test/Cube}");
    const Ref<SceneObject> pool = Named("Pool");
    EXPECT_FALSE(Named("Cube").IsActive());

    SteerTo({1.6f, 0, 2});
    RunFor(1.5f);
    EXPECT_TRUE(RM::holeContents->GetWater());
    EXPECT_NEAR(pool->LocalScale().x, 2, 0.1f);

    // The first visit shrank the pool to about 2. Each round here launches away from the pool and
    // comes back for another drink, so the third drink in all is the one that must finish it.
    for (int drink = 0; drink < 2; ++drink) {
        SteerTo({0, 0, -2});
        Launch();
        RunFor(1.5f);
        SteerTo({3, 0, 2});
    }
    // The handle turns false once the pool is destroyed, so this waits for its end and not just
    // for a very small scale.
    ASSERT_TRUE(RunUntil([&] { return !pool; }, 3));
    EXPECT_TRUE(Named("Cube").IsActive());
    EXPECT_TRUE(RM::waterSplashParticles->IsPlaying());
    EXPECT_EQ(Named("Spring").LocalScale().x, 1);
}

TEST_P(WetProps, TwoJetsTurnTheWheelOffItsAxleAndCoastingLosesNothing) {
    LoadWetLevel("- {use: Water/Wheel, at: [2, 0, 2]}");
    WaterWheelBehavior& mill = Named<WaterWheelBehavior>("Mill");
    int firstBlasts = 0, completions = 0;
    float progress = 0;
    mill.OnInitialBlast.Subscribe(mill, [&] { ++firstBlasts; });
    mill.OnWheelRotationComplete.Subscribe(mill, [&] { ++completions; });
    // std::exchange stores the new value and gives back the old one, so the check fails if
    // progress ever falls. A step from 0.3 to 0.5 compares 0.5 with 0.3 and leaves 0.5 for the
    // range check below.
    mill.UpdateWheelProgress.Subscribe(mill, [&](float now) { EXPECT_GE(now, std::exchange(progress, now)); });
    EXPECT_LT(Length(Named<Rigidbody>("Paddles").AngularVelocity()), 0.01f);

    SquirtAt({2, 0, 2});
    RunFor(4);
    EXPECT_THAT(progress, testing::AllOf(testing::Gt(0.55f), testing::Lt(0.9f)));
    EXPECT_NEAR(At("Paddles").y, 2.3f, 0.02f);

    SquirtAt({2, 0, 2});
    RunFor(3);
    EXPECT_EQ(firstBlasts, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_LT(At("Paddles").y, 1.6f);
}

TEST_P(WetProps, AWheelMayCompleteBySpeedOrNever) {
    for (const auto& [mode, comesOff] : {std::pair{"MaxAngularVelocity", true}, std::pair{"NeverBreak", false}}) {
        LoadWetLevel(fmt::format(
            "- {{use: Water/Wheel, at: [2, 0, 2], change: {{Mill: {{WaterWheelBehavior: {{wheelBreakMode: {}, "
            "maxAngularVelocity: 16, maxRotation: 0.1, soundTensionThreshold: 1}}}}}}}}",
            mode));
        SquirtAt({2, 0, 2});
        RunFor(0.5f);
        // Two booleans differ when exactly one is true: the joint and the tension loop must be
        // there if the wheel stays on, and gone if it came off.
        EXPECT_NE(bool(Named("Paddles").Get<Joint>()), comesOff) << mode;
        EXPECT_NE(Audio::IsPlaying("Rope Tension Loop"), comesOff) << mode;
    }
}

TEST_P(WetProps, AKinematicWheelTurnsAtItsOwnPaceAndGainsNothingByIt) {
    LoadWetLevel(R"(- use: Water/Wheel
  at: [2, 0, 2]
  change:
    Mill: {WaterWheelBehavior: {constantKinematicRotSpeed: 40}}
    Paddles: {FallState: {freezeUntilCamera: 1}})");
    SquirtAt({2, 0, 2});
    // Taken after the squirt, so the 40 degrees are those of the one second that follows, at the
    // speed of 40 set above.
    const Quaternion before = Named("Paddles").Rotation();
    const Vector3 axle = Named("Paddles").Right();
    RunFor(1);
    EXPECT_NEAR(Angle(Named("Paddles").Rotation(), before), 40, 1.5f);
    EXPECT_LT(Angle(Named("Paddles").Right(), axle), 0.1f);
    EXPECT_EQ(Named<WaterWheelBehavior>("Mill").GetCompletionAmount(), 0);
}

TEST_P(WetProps, AWateredPlantRisesThenDropsFruitForTheHole) {
    LoadWetLevel("- {use: Water/Plant, at: [2, 0, 2]}");
    SquirtAt({2, 0, 0.6f});
    RunFor(1);
    EXPECT_NEAR(At("Stem").y, 0.85f, 0.03f);
    const SceneObject& left = Named("Fruit/Left");
    const SceneObject& right = Named("Fruit/Right");
    EXPECT_TRUE(left.Get<Rigidbody>()->isKinematic);

    SquirtAt({2, 0, 0.6f});
    RunFor(3);
    for (const SceneObject* fruit : {&left, &right})
        EXPECT_LT(fruit->Position().y, 0.5f) << fruit->Name();
    EXPECT_TRUE(Swallow("Left"));
}

TEST_P(WetProps, WhatTheJetHitsDarkensAndDriesAgain) {
    LoadWetLevel("- {use: Test/Plank, at: [2, 2, 2], FallState: {freezeUntilCamera: 1}}");
    const auto green = [] { return Named<MeshRenderer>("Plank").GetMaterial()->GetColor().g; };
    SquirtAt({2, 0, 2});
    EXPECT_NEAR(green(), 0.75f, 0.03f);
    RunFor(5);
    EXPECT_NEAR(green(), 1, 0.01f);
}

TEST_P(WetProps, ASprinklerSwingsUntilItIsSwallowed) {
    LoadWetLevel("- {use: Water/Sprinkler, at: [3, 0, 0]}");
    // The up vector has length 1, so 0.6 along x is a lean of about 37 degrees.
    EXPECT_TRUE(RunUntil([] { return Named("Shaft").Up().x > 0.6f; }));
    EXPECT_TRUE(Audio::IsPlaying("Sprinkler"));
    ASSERT_TRUE(Swallow("Sprinkler"));
    EXPECT_FALSE(Audio::IsPlaying("Sprinkler"));
    EXPECT_FALSE(Named<ParticleSystem>("Spray").IsPlaying());
}

TEST_P(WetProps, ADuckFloatsInTheTankAndABoosterLifts) {
    LoadWetLevel(R"(- {use: Water/Tank, at: [3, 0, 2]}
- {use: Machines/Duck, at: [3, 2, 2]}
- {at: [-3, 0, 4], BoxCollider: {size: 1, center: [0, 0.6, 0], isTrigger: true}, WaterSurface: {booster: true}}
- {use: Test/Ball, at: [-3, 0, 4]})");
    RunFor(2);
    EXPECT_NEAR(At("Duck").y, 0.66f, 0.1f);
    EXPECT_GT(Named("Duck").Up().y, 0.9f);
    EXPECT_LT(SpeedOf("Duck"), 0.05f);
    // The trigger box reaches from 0.1 to 1.1 in height, so a ball above 2 was thrown clear of it
    // and does not merely float inside.
    EXPECT_TRUE(RunUntil([] { return At("Ball").y > 2; }));
}

} // namespace
