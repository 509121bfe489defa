/*
 * Plays the desert's burning tree, its house and its spirits in small scenes written as text,
 * steering the hole and reading the outcome from component state, positions, sounds and reported
 * errors. Where the hole itself has to set the tree alight, the fire must go down before the dry
 * thing, so the order of the swallows matters. Other cases call OnBurned or OpenDoor directly, to
 * measure the result without that lead-up.
 */
#include "levels/desert/DesertTree.h"
#include "levels/desert/OtisHouse.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/sound/MusicManager.h"
#include "props/fire/Burning.h"
#include "support/LevelTest.h"

using Desert = LevelTest;

TEST_F(Desert, AColumnOfFireBurnsTheTreeWhichShedsItsLeavesOneByOne) {
    LoadLevel(R"(
        - {use: Attachments/FireColumn}
        - {use: Test/Cube, name: Ember, tag: fire, at: [-3, 0, 0]}
        - {use: Test/Cube, name: Straw, tag: flammable, at: [0, 0, 3]}
        - name: Tree
          use: Nature/BareTree
          at: [4, 0, 3]
          FallState: {freezeUntilCamera: 9}
          DesertTree: {leaves: [Left, Right]}
          children:
            - {use: Test/Cube, name: Left, at: [-1.5, 3, 0], FallState: {freezeUntilCamera: 9}}
            - {use: Test/Cube, name: Right, at: [1.5, 3, 0], FallState: {freezeUntilCamera: 9}}
        )");
    RM::musicManager->SetMusic(MusicTrack::kiln);
    ASSERT_TRUE(Swallow("Ember"));
    ASSERT_TRUE(Swallow("Straw"));
    EXPECT_FALSE(Named<DesertTree>("Tree").released);
    // Silence here gives the later mus_kiln check its meaning: if the track plays then, it was
    // started again after this point.
    Audio::StopMusic(0); // The column started it too.
    SteerTo({4, 0, 3}, 0.2f);

    // Both leaves are looked up while they still hang on the tree. The references outlast the
    // detaching, and losing the parent is the sign that a leaf was shed.
    SceneObject &left = Named("Left"), &right = Named("Right");
    ASSERT_TRUE(RunUntil([&] { return !left.Parent(); }));
    const float firstShedAt = Time::Now();
    EXPECT_TRUE(Audio::IsPlaying("mus_kiln"));
    // Left hangs on the -x side of the trunk, so a negative x speed means that it is thrown
    // outwards.
    EXPECT_LT(left.Get<Rigidbody>()->Velocity().x, -0.5f);
    ASSERT_TRUE(RunUntil([&] { return !right.Parent(); }));
    EXPECT_NEAR(Time::Now() - firstShedAt, 0.34f, 0.04f);

    // The tree is told that it has burned in every frame, which must not throw the leaves again.
    RunFor(2);
    for (const SceneObject* leaf : {&left, &right}) {
        EXPECT_EQ(leaf->GetAll<Burning>().size(), 1u);
        EXPECT_LT(leaf->Position().y, 1);
    }
}

// The place's own tree and house: fire from the yard, then a tumbleweed swallowed under the crown, and the leaves that
// fall on the house burst its door.
TEST_F(Desert, ATumbleweedUnderTheOldTreeSetsItAlightAndItsLeavesBurstOtisHouse) {
    LoadLevel(R"(
        - {use: Attachments/FireColumn}
        - {use: DesertTree/Campfire, at: [-5, 0, 0], FallState: {winOnCollected: false}}
        - {use: DesertTree/Tumbleweed, name: Early, at: [0.6, 0, 3.4], FallState: {winOnCollected: false}}
        - {use: DesertTree/Tumbleweed, name: Late, at: [3.4, 0, 3.6], FallState: {winOnCollected: false}}
        - {use: DesertTree/Tree, at: [2, 0, 5], FallState: {freezeUntilCamera: 9, winOnCollected: false}}
        - {use: DesertTree/House, at: [-1.7, 1.6, 5], OtisHouse: {launchItems: [Alarm]}}
        - {use: Test/Cube, name: Alarm, at: [-1.7, 2.2, 5]}
        )",
              1.4);
    const DesertTree& tree = Named<DesertTree>("Tree");
    // Early lies about 2.1 units from the trunk and Late about 2.0, so the place is not what tells
    // them apart. Early fails because no fire has gone down yet.
    ASSERT_TRUE(Swallow("Early")) << "dry, but the hole is not alight yet";
    RunFor(4);
    EXPECT_FALSE(tree.released);

    // The fire has to be in the hole before Late follows it. The other way round would repeat the
    // Early case.
    ASSERT_TRUE(Swallow("Campfire"));
    ASSERT_TRUE(Swallow("Late"));
    ASSERT_TRUE(RunUntil([&] { return tree.released; }, 3));
    // Nothing here calls OpenDoor, so the door can open only through what happens in the scene.
    ASSERT_TRUE(RunUntil([] { return Named<OtisHouse>("House").isDoorOpen; }, 4)) << "a leaf came down on it";
    EXPECT_TRUE(RunUntil([] { return Named("Alarm").IsActive(); }, 1));
}

// The three things start at the same point, so any distance between them afterwards comes from the
// launch. Heights are zeroed before measuring, which leaves the distance along the ground.
TEST_F(Desert, OtisHouseFlingsItsFirstThingClearOfTheRest) {
    LoadLevel(R"(
        - name: House
          use: DesertTree/House
          at: [-1.7, 1.6, 5]
          OtisHouse: {launchItems: [Radio, Alarm, Slipper], firstLaunchForce: 9}
        - {use: Test/Cube, name: Radio, at: [-1.7, 2.2, 5], scale: 0.3}
        - {use: Test/Cube, name: Alarm, at: [-1.7, 2.2, 5], scale: 0.3}
        - {use: Test/Cube, name: Slipper, at: [-1.7, 2.2, 5], scale: 0.3}
        )",
              0.3f);
    Named<OtisHouse>("House").OpenDoor();
    RunFor(4);
    const Vector3 radio = Named("Radio").Position(), alarm = Named("Alarm").Position();
    const Vector3 slipper = Named("Slipper").Position();
    EXPECT_LT(Length(WithY(alarm - slipper, 0)), 1.5f) << "the rest land together";
    EXPECT_GT(Length(WithY(radio - alarm, 0)), 3) << "the first one lands apart";
    EXPECT_GT(Length(WithY(radio - slipper, 0)), 3);
}

// Twig has a name and a place but no Rigidbody. With 0.34 s between leaves, Left goes at 0, Twig's
// turn comes at 0.34 and Right goes at 0.68. Dropping Twig from the sequence would bring Right
// forward to 0.34.
TEST_F(Desert, ALeafWithNoBodyIsReportedAndTheRestStillFallOnTime) {
    LoadLevel(R"(
        - name: Tree
          use: Nature/BareTree
          at: [4, 0, 3]
          FallState: {freezeUntilCamera: 9}
          DesertTree: {leaves: [Left, Twig, Right]}
          children:
            - {use: Test/Cube, name: Left, at: [-1.5, 3, 0], FallState: {freezeUntilCamera: 9}}
            - {name: Twig, at: [0, 3.5, 0]}
            - {use: Test/Cube, name: Right, at: [1.5, 3, 0], FallState: {freezeUntilCamera: 9}}
        )");
    // One call is enough to run the whole sequence; it need not be repeated in each frame.
    Named<DesertTree>("Tree").OnBurned();
    const float burned = Time::Now();
    SceneObject& right = Named("Right");
    ASSERT_TRUE(RunUntil([&] { return !right.Parent(); }));
    EXPECT_NEAR(Time::Now() - burned, 0.68f, 0.04f) << "the twig keeps its turn";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a leaf is missing, or has no body")));
    EXPECT_TRUE(Named("Twig").Parent()) << "left on the tree";
}

// Toy and Detail both start within the 4 unit wide trigger, which spans x 3 to 7, and have the
// same mass. The detailObject flag is what decides which of them is thrown.
TEST_F(Desert, TheSpiritThrowsWhatFallsOnItAgainAndAgainButLetsDetailsPass) {
    LoadLevel(R"(
        - name: Spirit
          at: [5, 0, 0]
          BoxCollider: {size: [4, 2, 4], isTrigger: true}
          SpiritLaunchObjects: {throwSpirit: Figure}
          children: [{name: Figure, Animation: {clips: test_spirit}}]
        - {use: Test/Ball, name: Toy, at: [4, 1.5, 0], Rigidbody: {mass: 1}, FallState: {detailObject: false}}
        - {use: Test/Ball, name: Detail, at: [6, 1.5, 0], Rigidbody: {mass: 1}, FallState: {detailObject: true}}
        )");
    const Rigidbody& toy = Named<Rigidbody>("Toy");
    for (int throws = 0; throws < 2; ++throws) {
        // Waiting for the fall before the rise makes each pass see a new throw. Without it, the
        // second pass could count the tail of the first one.
        ASSERT_TRUE(RunUntil([&] { return toy.Velocity().y < -1; }));
        ASSERT_TRUE(RunUntil([&] { return toy.Velocity().y > 1; }));
        EXPECT_TRUE(Named<Animation>("Spirit/Figure").IsPlaying("throw"));
    }
    EXPECT_LT(Named("Detail").Position().y, 0.5f);

    // With Toy gone nothing is left to throw, so the figure has to find its own way back to idle.
    Named("Toy").Destroy();
    RunFor(3);
    EXPECT_TRUE(Named<Animation>("Spirit/Figure").IsPlaying("idle"));
}

TEST_F(Desert, ASpiritPopsUpAndThenGoes) {
    Load("- {name: Spirit, Animation: {clips: test_spirit}, HoleSpiritAnim: {}}");
    // A Ref tests false once its object is destroyed, which the last check relies on. A plain
    // reference would dangle there.
    const Ref<SceneObject> spirit = Named("Spirit");
    RunFor(0.9f);
    EXPECT_EQ(spirit->Position().y, 0);
    // This ends 5.8 s after the first step and the next one ends at 6.1 s, so the spirit must
    // vanish between the two.
    RunFor(4.9f);
    EXPECT_NEAR(spirit->Position().y, 1, 0.01f);
    RunFor(0.3f);
    EXPECT_FALSE(spirit);
}
