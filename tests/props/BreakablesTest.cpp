/*
 * Breaks crates, mugs, windows and clods by launching them, dropping them or calling their break
 * directly, then checks the pieces and what was inside. A level is described in YAML, and
 * LoadLevel lets it settle before the test acts. Objects that vanish during a test are held as
 * Ref, which can be asked afterwards whether they still exist. Where pieces have to land on the
 * ground, the hole is first steered away from them.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "props/PropTest.h"
#include "props/breakables/BreakApart.h"
#include "props/breakables/Crate.h"
#include "props/breakables/GlassBreak.h"

using Breakables = PropTest;
// TEST_P bodies run only for the parameters their suite is instantiated with, and this line
// supplies them.
AT_BOTH_RATES(Breakables);

TEST_P(Breakables, ALaunchedCrateBreaksOnLandingAndItsContentsCanBeSwallowed) {
    LoadLevel(R"(
        - use: Toys/Crate
          at: [3, 0, 0]
          Crate: {contents: [Prize]}
          children: [{use: Test/Cube, name: Prize, at: [0, 0.2, 0]}])",
              1.3f);
    EXPECT_FALSE(IsOn("Prize"));
    LaunchFrom("Crate", {0, 0, 2});
    // Waits until the crate is well off the ground, then moves the hole away so that it lands on
    // solid ground instead of falling back in.
    ASSERT_TRUE(RunUntil([] { return At("Crate").y > 2; }));
    SteerTo({-6, 0, -2});
    ASSERT_TRUE(RunUntil([] { return !IsOn("Crate"); }));
    EXPECT_EQ(CountNamed("Splinter"), 6);
    RunFor(3);
    // The prize must first lie on the ground by itself; only then does swallowing it prove
    // anything.
    EXPECT_GT(At("Prize").y, -0.05f);
    EXPECT_TRUE(Swallow("Prize"));
}

TEST_P(Breakables, OnlyItsOwnHardLandingBreaksACrate) {
    // Low falls just one unit. Struck is hit by a cube from above but does not fall itself. Proof
    // falls eight but may not break. Bare falls as far and must break although it has neither
    // debris nor particles.
    LoadLevel(R"(
        - {use: Toys/Crate, name: Low, at: [-6, 1, 3]}
        - {use: Toys/Crate, name: Struck, at: [-3, 0, 3]}
        - {use: Test/Cube, at: [-3, 12, 3]}
        - {use: Toys/Crate, name: Proof, at: [3, 8, 3], Crate: {canBreak: false}}
        - {use: Toys/Crate, name: Bare, at: [6, 8, 3], Crate: {debris: none, breakParticles: none}})");
    for (const char* whole : {"Low", "Struck", "Proof"})
        EXPECT_TRUE(IsOn(whole)) << whole;
    EXPECT_FALSE(IsOn("Bare"));
}

TEST_P(Breakables, ACrateKeepsItsContentsInPlaceAndIsEmptyAfterAReset) {
    for (const bool hidden : {true, false}) {
        LoadLevel(fmt::format(R"(
            - use: Toys/Crate
              at: [4, 0, 3]
              Crate: {{contents: [Prize], hideContentsUntilBreak: {}, keepContentsInOriginalPositionEveryFrameHack: true,
                      preserveContentsPosition: true, cleanupParticlesAfterUse: false, numDebrisToSpawn: 0}}
              children: [{{use: Test/Cube, name: Prize, at: [0, 0.2, 0]}}])",
                              hidden));
        // Pushes the prize up by one. A single frame later it must be back at the crate's position
        // plus its own offset: (4, 0, 3) + (0, 0.2, 0).
        Named("Prize").Translate(Vec3::UP);
        RunFrames();
        EXPECT_LT(Distance(At("Prize"), {4, 0.2f, 3}), 0.02f);
        EXPECT_LT(Jitter("Crate"), STILL);

        Crate& crate = Named<Crate>("Crate");
        crate.Break();
        RunFor(2);
        EXPECT_NEAR(At("Prize").y, 0, 0.55f) << "it lies on the ground";

        // Carries the prize to the other side before the crate is mended. The second break must
        // neither fetch it back to x = 4 nor throw it upwards.
        Named("Prize").SetPosition({-4, 0, 3});
        crate.ResetBreak();
        crate.Owner().SetActive(true);
        RunFor(0.2f);
        crate.Break();
        RunFor(0.2f);
        EXPECT_FALSE(IsOn("Crate"));
        EXPECT_NEAR(At("Prize").x, -4, 0.5f);
        EXPECT_LT(Named<Rigidbody>("Prize").Velocity().y, 0.5f);
    }
}

TEST_P(Breakables, ACrateMayPlayItsDustOnceAndBeDestroyedButItsContentsStay) {
    LoadLevel(R"(
        - use: Toys/Crate
          at: [4, 0, 3]
          Crate: {contents: [Prize], playParticlesInstead: true, destroyAfterBreak: true}
          change: {Dust: {ParticleSystem: {rate: 30}}}
          children: [{use: Test/Cube, name: Prize, at: [0, 0.2, 0]}])");
    // Both objects are destroyed during the test, so they are held as Ref and asked about
    // afterwards.
    const Ref<Crate> crate = Named<Crate>("Crate");
    const Ref<ParticleSystem> dust = crate->breakParticles;
    crate->Break();
    EXPECT_EQ(dust->ParticleCount(), 0) << "no burst";
    // At a rate of 30 the dust should have about 9 particles after 0.3 s. It has to outlive the
    // crate, which is gone by now, and then go away itself once it has run out.
    RunFor(0.3f);
    EXPECT_FALSE(crate);
    EXPECT_GT(dust->ParticleCount(), 3);
    EXPECT_FALSE(dust->looping);
    RunFor(2);
    EXPECT_FALSE(dust);
    EXPECT_TRUE(Swallow("Prize"));
}

TEST_P(Breakables, WhatACrateHeldStaysSolidWhenTheMendedCrateIsSwallowed) {
    LoadLevel(R"(
        - use: Toys/Crate
          at: [3, 0, 0]
          Crate: {contents: [Prize], hideContentsUntilBreak: false, numDebrisToSpawn: 0}
          children: [{use: Test/Cube, name: Prize, at: [0, 0.2, 0]}])",
              1.3f);
    Crate& crate = Named<Crate>("Crate");
    crate.Break();
    // Moved well away from the crate, so swallowing the mended crate must not reach it. If the
    // crate still treated it as contents, it could sink through the ground.
    Named("Prize").SetPosition({-5, 0, 5});
    crate.ResetBreak();
    crate.Owner().SetActive(true);
    RunFor(1);
    ASSERT_TRUE(Swallow("Crate"));
    EXPECT_GT(At("Prize").y, -0.1f);
}

TEST_P(Breakables, AMugShattersOnTheGroundButNotOnATableNorInTheHole) {
    LoadLevel(R"(
        - {use: Toys/Mug, name: Dropped, at: [-3, 2, 3]}
        - {use: Toys/Mug, name: Tabled, at: [3, 1, 3]}
        - {use: Toys/Mug, name: Swallowed, at: [0, 0, 4]}
        - {name: Table, at: [3, 0.5, 3], BoxCollider: {size: [2, 1, 2]}})");
    ASSERT_TRUE(World::Find("Dropped")) << "the first fall ended while the scene was settling";
    const Ref<SceneObject> pieces = Named("Dropped/Pieces");
    // Both mugs are lifted by the same two units, so what they land on makes the difference, not
    // the height.
    for (const char* mug : {"Dropped", "Tabled"})
        Named(mug).Translate(Vec3::UP * 2.0f);
    // Dropped from above the hole. The mug has to end up inside it rather than shatter.
    Named("Swallowed").SetPosition({0, 5, 0});
    RunFor(2.5f);
    EXPECT_FALSE(World::Find("Dropped"));
    EXPECT_TRUE(World::Find("Tabled"));
    EXPECT_TRUE(Named<FallState>("Swallowed").GetInHole());
    // The pieces outlast the mug they came from and are gone two seconds later.
    EXPECT_TRUE(pieces);
    RunFor(2);
    EXPECT_FALSE(pieces);
}

TEST_P(Breakables, ALaunchThroughAWindowLeavesShardsOnTheGround) {
    LoadLevel(R"(
        - {use: Toys/Window, at: [3, 2, 3]}
        - {use: Test/Ball, at: [-2, 0, 0], FallState: {detailObject: false}})");
    EXPECT_EQ(CountNamed("Shard"), 0);
    LaunchFrom("Ball", {3, 0, 3});
    ASSERT_TRUE(RunUntil([] { return !IsOn("Pane"); }, 2));
    // Takes the hole out of the way before the shards come down, so they can come to rest on the
    // ground.
    SteerTo({-4, 0, 3}, 0.2f);
    RunFor(3);
    for (const Ref<Rigidbody> shard : Named<GlassBreak>("Window").shards) {
        EXPECT_LT(shard->Owner().Position().y, 0.4f);
        // The window stands at z = 3, so the shards have to lie on the near side of it.
        EXPECT_LT(shard->Owner().Position().z, 3);
    }
}

TEST_P(Breakables, AClodSplitsAtEachTouchOfTheHoleUntilItIsGone) {
    LoadLevel("- {use: Toys/Clod, at: [3, 0, 0]}", 0.2f);
    SteerTo({3, 0, 0});
    // One pass of the hole splits the clod once. More than two clods here would mean that fresh
    // pieces had broken again during the same touch.
    SteerTo({-3, 0, 0});
    ASSERT_EQ(CountNamed("Clod"), 2) << "new pieces settle before they break";
    for (const Ref<BreakApart> piece : World::FindAll<BreakApart>()) {
        EXPECT_FLOAT_EQ(piece->Owner().LocalScale().x, 0.75f);
        EXPECT_EQ(piece->Owner().Layer(), 0);
        EXPECT_LT(Distance(piece->Owner().Position(), {3, 0, 0}), 3);
    }
    // The two pieces double to 4, 8 and 16, and the break after that leaves nothing.
    for (const int left : {4, 8, 16, 0}) {
        // The list is gathered once per round, so pieces made during a round wait for the next
        // one.
        for (const Ref<BreakApart> piece : World::FindAll<BreakApart>())
            piece->Break();
        RunFrames();
        EXPECT_EQ(CountNamed("Clod"), left);
    }
}
