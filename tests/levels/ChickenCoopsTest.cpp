/*
 * Plays two chicken coops: an elevator that shuts a chicken in, lifts it and lays a batch of eggs,
 * and a hungry one that eats tagged things until it is full and then drops a prize. Chickens and
 * food are placed inactive inside the triggers and switched on at a chosen moment, which starts
 * the sequence without steering the hole. The checks follow the sequence in time, with the camera
 * index showing when the level moves on. The last test takes away one part of each coop and
 * expects a warning while the camera still moves.
 */
#include "hole/HoleContents.h"
#include "levels/barn/ChickenCoopTrigger.h"
#include "levels/barn/CoopTrigger.h"
#include "platform/animation/Animation.h"
#include "platform/particles/ParticleSystem.h"
#include "presentation/camera/CameraManager.h"
#include "support/TwoRateLevelTest.h"

namespace {

using ChickenCoops = TwoRateLevelTest;
AT_BOTH_RATES(ChickenCoops);

// Counts by the name a clone gets, so the template inside the elevator, named plain Egg, is not
// included.
int Eggs() {
    const auto objects = World::FindAll<FallState>();
    return static_cast<int>(
        std::ranges::count_if(objects, [](Ref<FallState> thing) { return thing->Owner().Name() == "Egg(Clone)"; }));
}

} // namespace

TEST_P(ChickenCoops, AChickenInTheDoorwayIsShutInRidesUpAndTheCoopLaysItsEggsOnce) {
    LoadLevel(R"(
        - {use: Coops/Elevator, at: [0, 0, 6]}
        - {use: Creatures/Chicken, name: Hen, at: [0, 0.15, 5.2], active: false, FallState: {winOnCollected: false}}
        - {use: Creatures/Chicken, name: Rooster, at: [0.3, 0.15, 5.2], active: false, FallState: {winOnCollected: false}}
        )");
    // The door's local height runs from 1 when open to 0 when shut, so a value in between means
    // that it is still closing.
    const auto doorY = [] { return Named("Elevator/Door").LocalPosition().y; };
    EXPECT_FLOAT_EQ(doorY(), 1) << "open";
    EXPECT_FALSE(IsOn("Elevator/Riding"));
    EXPECT_FALSE(IsOn("Elevator/Egg"));

    Named("Hen").SetActive(true);
    RunFor(0.3f);
    EXPECT_FALSE(IsOn("Hen")) << "taken out of play";
    EXPECT_EQ(Named("Hen").Parent(), Ref<SceneObject>(Named("Elevator/Lift")));
    EXPECT_TRUE(IsOn("Elevator/Riding"));
    EXPECT_GT(doorY(), 0.3f);
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);
    // Woken while the door is still on its way down, so the second chicken stands in the doorway
    // of a coop that is already taken.
    Named("Rooster").SetActive(true);
    RunFor(0.8f);
    EXPECT_FLOAT_EQ(doorY(), 0) << "shut";
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
    EXPECT_TRUE(IsOn("Rooster")) << "a second chicken is left alone";

    RunFor(2.5f);
    EXPECT_NEAR(Named("Elevator/Lift").LocalPosition().y, 0.1f + 1.3f, 1e-4f) << "up at the roost";
    EXPECT_TRUE(IsOn("Elevator/Roosting"));
    EXPECT_FALSE(IsOn("Elevator/Riding"));
    EXPECT_TRUE(RunUntil([] { return Eggs() == 4; }, 3));
    // Waiting on after the fourth egg is what proves a single batch, since reaching four alone
    // would not rule out a fifth.
    RunFor(2);
    EXPECT_EQ(Eggs(), 4) << "one batch";

    // Let go, the chicken is free of the elevator and of the coop, and stays switched off until the scene shows it.
    Named<CoopTrigger>("Elevator").MoveChicken(false);
    EXPECT_FALSE(IsOn("Hen"));
    EXPECT_FALSE(Named("Hen").Parent());
    EXPECT_FALSE(Named<CoopTrigger>("Elevator").chicken);
    EXPECT_TRUE(Named<FallState>("Hen").IsEnabled());
    EXPECT_FALSE(Named<Rigidbody>("Hen").isKinematic);
}

TEST_P(ChickenCoops, TheHungryCoopEatsItsTagOnlyWakesWhenFullAndDropsItsPrizeLater) {
    // The grain carries a second collider on a child, so it can touch the trigger twice. The
    // pebble lies beside it without the tag, and the corn is held back to be the second and last
    // thing eaten.
    LoadLevel(R"(
        - {use: Coops/Hungry, at: [0, 0, 6]}
        - name: Feed
          active: false
          children:
            - {use: Test/Cube, name: Pebble, at: [-0.3, 0.5, 6]}
            - {use: Test/Cube, name: Grain, tag: seed, at: [0.3, 0.5, 6], FallState: {detailObject: false},
               children: [{at: [0, 0.4, 0], BoxCollider: {size: 0.3}}]}
        - {use: Test/Cube, name: Corn, tag: seed, at: [0, 0.5, 6], active: false}
        )");
    ChickenCoopTrigger& coop = Named<ChickenCoopTrigger>("Hungry");
    EXPECT_FALSE(IsOn("Hungry/Prize")) << "kept out of sight";
    Named("Feed").SetActive(true);
    RunFor(0.3f);
    EXPECT_EQ(coop.currentEntrants, 1) << "once, for all its colliders";
    EXPECT_GT(At("Pebble").y, 0) << "not its tag";
    EXPECT_TRUE(Named<FallState>("Grain").GetInHole()) << "eaten is as good as swallowed";
    EXPECT_EQ(RM::holeContents->GetCount(), 0) << "but not kept, to be thrown back and eaten again";
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);

    Named("Corn").SetActive(true);
    RunFor(0.2f);
    // Once the coop is full the count does not stay at 2 but becomes -1, so -1 marks a coop that
    // has finished and not an empty one.
    EXPECT_EQ(coop.currentEntrants, -1);
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
    EXPECT_TRUE(Named<Animation>("Hungry/Hut").IsPlaying("wake"));
    EXPECT_TRUE(Named<ParticleSystem>("Hungry/Dirt").IsPlaying());
    EXPECT_TRUE(Audio::IsPlaying("Egg Walker"));

    // The corn has been awake for 0.2 s already, so this stops about 0.2 s short of the full
    // delay. The prize must then appear within the next 0.4 s.
    RunFor(ChickenCoopTrigger::POP_OUT_DELAY - 0.4f);
    EXPECT_FALSE(IsOn("Hungry/Prize"));
    ASSERT_TRUE(RunUntil([] { return IsOn("Hungry/Prize"); }, 0.4f));
    EXPECT_LT(Distance(At("Hungry/Prize"), At("Hungry/Exit")), 0.1f);
    EXPECT_TRUE(Audio::IsPlaying("Pop"));
    RunFor(1);
    EXPECT_LT(At("Hungry/Prize").y, 0.5f) << "it falls";
    EXPECT_FALSE(Named<Rigidbody>("Hungry/Prize/Chick").isKinematic);
}

TEST_P(ChickenCoops, ACoopThatLacksAPartSaysSoAndStillMovesTheLevelOn) {
    struct Case {
        const char* level;
        const char* letIn;
        const char* warning;
    };
    // The hungry coop is set to need a single entrant, so one piece of corn is enough to set it
    // off without its payload.
    const Case cases[] = {
        {R"(
            - {use: Coops/Hungry, at: [0, 0, 6], ChickenCoopTrigger: {payload: none, numberOfEntrantsNeeded: 1}}
            - {use: Test/Cube, name: Corn, tag: seed, at: [0, 0.5, 6], active: false}
            )",
         "Corn", "has no payload"},
        {R"(
            - {use: Coops/Elevator, at: [0, 0, 6], CoopTrigger: {eggTemplate: none}}
            - {use: Creatures/Chicken, name: Hen, at: [0, 0.15, 5.2], active: false, FallState: {winOnCollected: false}}
            )",
         "Hen", "lays none"},
    };
    for (const Case& test : cases) {
        LoadLevel(test.level);
        Named(test.letIn).SetActive(true);
        EXPECT_TRUE(RunUntil([] { return RM::cameraManager->GetIndex() == 1; }, 2)) << test.letIn;
        // Runs past the delay of the prize, so that a step which first misses its part late in the
        // sequence has had time to warn. Errors are then checked as well, as a missing part may
        // only warn.
        RunFor(ChickenCoopTrigger::POP_OUT_DELAY + 1);
        EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr(test.warning))) << test.letIn;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << test.letIn;
    }
}
