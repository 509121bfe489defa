/*
 * Plays out how creatures fetch, bury, eat, drop and jump in levels written as text. A test sets
 * the scene, often moving or waking one thing late so that the start is known, then waits for a
 * condition with a time limit and reads positions, tags or sounds. A carried thing loses its tag
 * while it is held, which several tests use as the sign that it was taken.
 */
#include "CreatureTest.h"
#include "creatures/carrying/BuryObject.h"
#include "creatures/carrying/HoldObj.h"
#include "creatures/eating/Eat.h"
#include "creatures/eating/FrittleEater.h"

using Fetching = CreatureTest;
AT_BOTH_RATES(Fetching);

TEST_P(Fetching, ADogBuriesABoneWhichTheHoleOnlyGetsWithTheMound) {
    LoadLevel(R"(
        - {use: Creatures/Dog, at: [-6, 0.15, 6]}
        - {use: Test/Cube, name: Bone, tag: bone, at: [3, 0, 7], FallState: {detailObject: false}})");
    // The bone starts about 9 units from the dog and is put down again about 4 away.
    Named("Bone").SetPosition({-2, 0, 7});
    ASSERT_TRUE(RunUntil([] { return bool(World::Find("Mound(Clone)")); }, 15));
    const float size = RM::holeScale->GetScale();
    // With the dog out of the way, nothing but the hole could move the bone during the wait. An
    // unchanged hole size shows that it was not swallowed in passing.
    Named("Dog").SetActive(false);
    RunFor(3);
    EXPECT_FALSE(Named<FallState>("Bone").GetInHole());
    EXPECT_EQ(RM::holeScale->GetScale(), size);

    ASSERT_TRUE(Hunt(Named("Mound(Clone)")));
    RunFor(1);
    Launch();
    // The bone can only come up out of the hole if it went down with the mound.
    ASSERT_TRUE(RunUntil([] { return At("Bone").y > 2; }, 3));
    EXPECT_TRUE(Hunt(Named("Bone"))) << "once out, it can be swallowed again";
}

TEST_P(Fetching, ADogFetchesABoneToTheHole) {
    LoadLevel(R"(
        - {use: Creatures/Dog, at: [-6, 0.15, 6], BuryObject: {dropsInstead: true, holeDropDist: 2}}
        - {use: Test/Cube, name: Bone, tag: bone, at: [-3, 0, 8]})");
    const BuryObject& dog = Named<BuryObject>("Dog");
    ASSERT_TRUE(RunUntil([&] { return dog.IsHoldingObject(); }));
    // The tag is taken off while the dog holds the bone and put back when it lets go.
    EXPECT_FALSE(Named("Bone").HasTag("bone"));
    ASSERT_TRUE(RunUntil([&] { return !dog.IsHoldingObject(); }, 20));
    EXPECT_LT(HoleDistanceTo(At("Bone")), 2);
    EXPECT_TRUE(Named("Bone").HasTag("bone"));
}

TEST_P(Fetching, WhatRestsAHairUnderTheGroundIsStillLungedAtAndTongued) {
    LoadLevel(R"(
        - {use: Creatures/Dog, at: [-5, 0.15, 5], AIBehavior: {currentState: Sleep, likesTag: "0"}}
        - {use: Creatures/Frog, at: [5, 0.15, 5], AIBehavior: {currentState: Sleep, likesTag: "0"}}
        - {use: Test/Cube, name: Bone, at: [-5, -0.01, 3.5], FallState: {freezeUntilCamera: 1}}
        - {use: Test/Cube, name: Grub, at: [5, -0.01, 3], FallState: {freezeUntilCamera: 1}})");
    // The tags are given only now, so the one-second limits count from the moment the things
    // become worth wanting. Until then both lie at -0.01, just below the ground.
    Named("Bone").SetTag("bone");
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying("Dog Bark"); }, 1));
    Named("Grub").SetTag("fly");
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying("Frog Tongue"); }, 1));
}

TEST_P(Fetching, AnEaterCanPutOffTheEndOfAMealThatMayBeGoneByThen) {
    Load("- {name: Eater, Eat: {}}\n- {name: Meal}\n- {name: Stolen}");
    Eat& eater = Named<Eat>("Eater");
    for (const char* meal : {"Meal", "Stolen"})
        eater.StartRoutine(eater.Destroy(Named(meal), 1));
    // The routine for this meal is already waiting, and must end quietly when its target is gone.
    // The other meal lasts past 0.9 seconds and is gone by 1.1.
    Named("Stolen").Destroy();
    RunFor(0.9f);
    EXPECT_TRUE(World::Find("Meal"));
    RunFor(0.2f);
    EXPECT_FALSE(World::Find("Meal"));
}

TEST_P(Fetching, ADogInLineMakesItsRehearsedJump) {
    LoadLevel(R"(
        - {name: Mark, at: [-3, 0, 5]}
        - {name: Spot, at: [2, 0.15, 5]}
        - {use: Creatures/Dog, at: [-5, 0.15, 5], active: false, JumpForObject: {cannedTarget: Mark, cannedJumpDestination: Spot}})");
    // The dog sleeps through loading, so the second it has for the jump from -5 to 2 starts here.
    Named("Dog").SetActive(true);
    RunFor(1);
    EXPECT_LT(Gap("Dog", "Spot"), 0.6f);
}

TEST_P(Fetching, ACarrierThatIsSwallowedLetsGoOfItsLoad) {
    // The dog is set up to carry popcorn too, with a drop distance of 0, so that it does not
    // deliver its load before it is caught.
    for (const char* carrier :
         {"use: Creatures/Crow", "use: Creatures/Dog, AIBehavior: {likesTag: popcorn}, BuryObject: "
                                 "{likesTags: popcorn, dropsInstead: true, holeDropDist: 0}"}) {
        Restart();
        LoadLevel(fmt::format("- {{{}, name: Carrier, at: [-6, 0.15, 6]}}\n"
                              "- {{use: Props/Popcorn, at: [-3, 0, 7], FallState: {{winOnCollected: true}}}}",
                              carrier),
                  1.5f);
        ASSERT_TRUE(RunUntil([] { return !Named("Popcorn").HasTag("popcorn"); })) << carrier;
        RunFor(0.5f);
        EXPECT_LT(Gap("Carrier", "Popcorn"), 0.9f);
        EXPECT_TRUE(Hunt(Named("Carrier"))) << carrier;
        // A load still tied to the swallowed carrier could not be caught by itself.
        EXPECT_TRUE(Hunt(Named("Popcorn"))) << carrier;
    }
}

TEST_P(Fetching, AMuncherDropsItsSnackForABetterOne) {
    LoadLevel(
        "- {use: Creatures/Muncher, at: [5, 0.15, 3]}\n- {name: Treat, tag: frittle, at: [5, 0, 7], active: false}");
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying("Bite"); }, 4.5f));
    EXPECT_GT(At("Snack").y, 0.4f);
    // The snack is held above 0.4 until the treat appears. Afterwards it must lie on the ground,
    // more than 1 unit behind, rather than travel along to the treat.
    Named("Treat").SetPosition({1.5f, 0, 5});
    Named("Treat").SetActive(true);
    EXPECT_TRUE(RunUntil([] { return Gap("Muncher", "Treat") < 1; }));
    EXPECT_LT(At("Snack").y, 0.2f);
    EXPECT_GT(Gap("Muncher", "Snack"), 1);
}

TEST_P(Fetching, ALeaperDivesIntoAHoleThatComesNearAndAShyOneJumpsAtItsTouch) {
    LoadLevel(R"(
        - {use: Creatures/Leaper, at: [6, 0.15, 0]}
        - {use: Creatures/Leaper, name: Shy, at: [0, 0.15, 4], FrittleJumper: {chaseHole: false}})");
    // The hole stops 2.4 units from the leaper, which goes in by itself. The shy one stays on the
    // ground with the hole only 2 units away, and jumps once it stands right over it.
    SteerTo({3.6f, 0, 0});
    EXPECT_TRUE(RunUntil([] { return Named<FallState>("Leaper").GetInHole(); }));

    SteerTo({0, 0, 2});
    EXPECT_LT(At("Shy").y, 0.2f);
    Named("Shy").SetPosition(WithY(RM::holePos, 0.15f));
    EXPECT_TRUE(RunUntil([] { return At("Shy").y > 1; }, 1));
}
