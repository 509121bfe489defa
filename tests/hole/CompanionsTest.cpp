/*
 * Runs small text-built levels in which things that accompany or react to the hole are set off by
 * steering, swallowing, direct calls or a key, then checks scale, activity or counts once
 * simulated time has passed. Each test loads its level first, because the lookups by name need its
 * objects.
 */
#include "core/Globals.h"
#include "core/debug/DebugControls.h"
#include "hole/attachments/CloudMovement.h"
#include "hole/falling/FallStateTracker.h"
#include "hole/launch/LaunchTutorial.h"
#include "props/water/WetBehavior.h"
#include "support/LevelTest.h"

namespace {

using Companions = LevelTest;

TEST_F(Companions, TheCloudFollowsTheHoleAndRainsOnCommand) {
    LoadLevel(R"(
        - name: Cloud
          at: [0, 5, 0]
          CloudMovement: {amplitudeY: 0.1, waterParticles: Rain, lightning: Bolts, waterBlast: Rain}
          children:
            - {name: Puff, model: test_ball}
            - {name: Bolts, model: test_plank}
            - {name: Rain, ParticleSystem: {}, WaterBlast: {blastForce: 0}, BoxCollider: {size: [4, 12, 4], isTrigger: true}}
        - {use: Test/Cube, at: [4, 0, 1.8]})");
    auto& cloud = Named<CloudMovement>("Cloud");
    cloud.ScaleUpCloud();
    SteerTo({4, 0, 0});
    EXPECT_LT(Distance(cloud.Owner().Position(), {4, 5, 0}), 0.3f);
    // With the cloud overhead the cube is already inside the rain's trigger: the box is 4 deep, so
    // it reaches 2 from its centre, and the cube is 1.8 away. Staying dry here shows that the
    // wetting comes from the strike.
    EXPECT_FALSE(Named("Cube").Get<WetBehavior>());

    cloud.Strike();
    RunFor(0.2f);
    EXPECT_TRUE(Named("Bolts").IsActive());
    EXPECT_TRUE(Named("Cube").Get<WetBehavior>());
    cloud.ScaleDownCloud();
    RunFor(1);
    EXPECT_EQ(Named("Puff").LocalScale(), Vec3::ZERO);
}

TEST_F(Companions, TheLaunchSignShowsFromTheUnlockersFallUntilTheFirstLaunch) {
    LoadLevel(R"(
        - {name: Sign, HoleSilhouette: {}, LaunchTutorial: {tutPlane: self, unlockers: Cube, height: 2}}
        - {use: Test/Cube, at: [3, 0, 0]})");
    // Two seconds let the sign's scale settle, so the checks can expect nearly 0 or nearly 1.
    const auto sizeAfterAWhile = [&] {
        RunFor(2);
        return Named("Sign").LocalScale().x;
    };
    EXPECT_LT(sizeAfterAWhile(), 0.05f);
    ASSERT_TRUE(Swallow("Cube"));
    EXPECT_GT(sizeAfterAWhile(), 0.95f);
    EXPECT_LT(HoleDistanceTo(Named("Sign").Position()), 0.05f);
    Named<LaunchTutorial>("Sign").OnLaunch();
    EXPECT_LT(sizeAfterAWhile(), 0.05f);
}

TEST_F(Companions, APropWaitsForTheHoleToGrow) {
    LoadLevel("- {use: Test/Cube, at: [3, 0, 0], WakeOnHoleScale: {maxScale: 2}}");
    FallStateTracker standing(true, true);
    standing.Add(Named("Cube"));
    EXPECT_FALSE(Swallow("Cube"));
    standing.Update();
    EXPECT_EQ(standing.GetCount(), 1);

    // Only the hole's scale changes between the two attempts, so the second swallow succeeds
    // because of it.
    RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, 2);
    EXPECT_TRUE(Swallow("Cube"));
    standing.Update();
    EXPECT_EQ(standing.GetCount(), 0);
}

TEST_F(Companions, TheVacuumOpensOnlyForADeveloper) {
    LoadLevel("- {name: Vacuum, Vacuum: {mesh: Funnel}, children: [{name: Funnel}]}", 2);
    // The key goes down once and no release is sent, so the funnel later opens on the changed
    // flags without a second press.
    Input::Send(InputEvent::Key(KeyCode::T, true));
    RunFor(1);
    EXPECT_EQ(Named("Funnel").LocalScale().x, 0);

    World::Find<DebugControls>()->showDebugTxt = false;
    Globals::shipping = false;
    Globals::debugMode = true;
    RunFor(1);
    EXPECT_NEAR(Named("Funnel").LocalScale().x, 2, 0.01f);
}

} // namespace
