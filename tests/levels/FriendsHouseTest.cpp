/*
 * Plays small levels written as text and checks Otis's house, the radio achievement and the
 * folding chair by what shows up in the scene, the audio and the win state. Each test loads its
 * level, acts on objects by name and then advances time with the run helpers. The two radio tests
 * also share a recording achievement store, which has to be installed before it is read.
 */
#include "core/level/Game.h"
#include "levels/desert/LoungeChair.h"
#include "levels/desert/OtisHouse.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/content/Content.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/system/AchievementService.h"
#include "support/LevelTest.h"

namespace {

class FriendsHouse : public LevelTest {
protected:
    // Ids are joined with no separator, so comparing the whole string also shows that nothing was
    // unlocked twice.
    struct Store : AchievementService {
        void Unlock(std::string_view id) override { unlocked += id; }
        void Clear(std::string_view) override {}
        std::string unlocked;
    };

    /// Three win objects; a set of all but the radio tells the achievement, as does the radio.
    void LoadRadioLevel() {
        AchievementService::Install(std::make_unique<Store>());
        LoadLevel(R"(
            - {name: Otis, OtisRadioAchievement: {}}
            - {use: Test/Cube, name: Pan, at: [-3, 0, 0], FallState: {winOnCollected: true}}
            - {use: Test/Cube, name: Lamp, at: [3, 0, 0], FallState: {winOnCollected: true}}
            - {use: Test/Cube, name: Radio, at: [0, 0, 4], FallState: {winOnCollected: true, onCollected: Otis.OnCollectedRadio}}
            )",
                  1, R"(FallStateSetManager: {fallStateSets: [
                {fallStates: [Pan, Lamp], goToCamera: -1, eventOnComplete: Otis.OnCollectedEverythingButRadio}]})");
    }
    // Valid only after LoadRadioLevel, since the cast is unchecked and takes the installed service
    // to be a Store.
    static std::string Unlocked() { return static_cast<Store*>(AchievementService::Installed())->unlocked; }
};

} // namespace

TEST_F(FriendsHouse, ASwallowableThatHitsItBurstsTheDoorAndOutComeItsThingsOneByOne) {
    LoadLevel(R"(
        - {use: Test/OtisHouse, name: House, at: [4, 1, 5]}
        - {name: Rock, at: [4, 5, 5], active: false, BoxCollider: {size: 0.4}, Rigidbody: {}}
        - {use: Test/Ball, at: [3, 5, 5], active: false}
        )");
    OtisHouse& house = Named<OtisHouse>("House");
    EXPECT_FALSE(Named("Radio").IsActive());
    // The rock has a body and a collider but no FallState, so its drop must leave the door shut.
    // It and the ball start inactive so that they fall one at a time.
    Named("Rock").SetActive(true);
    RunFor(1.5f);
    EXPECT_FALSE(house.isDoorOpen) << "not a swallowable";

    Named("Ball").SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return house.isDoorOpen; }, 2));
    // Read in the frame the door opens. The delays below count from here: Radio at 0.2 s, Kettle
    // 0.15 s later at 0.35 s.
    const float burst = Time::Now();
    EXPECT_TRUE(Audio::IsPlaying("Metal Break"));
    EXPECT_EQ(Named<HingeJoint>("Door").minAngle, -120);
    ASSERT_TRUE(RunUntil([] { return Named("Radio").IsActive(); }, 1));
    EXPECT_NEAR(Time::Now() - burst, 0.2f, 0.05f);
    EXPECT_FALSE(Named("Kettle").IsActive());
    ASSERT_TRUE(RunUntil([] { return Named("Kettle").IsActive(); }, 1));
    EXPECT_NEAR(Time::Now() - burst, 0.35f, 0.05f);

    RunFor(1.5f);
    EXPECT_LT(Named<HingeJoint>("Door").Angle(), -30) << "swung open";
    for (const char* thing : {"Radio", "Kettle"}) {
        EXPECT_LT(Named(thing).Position().z, 3.5f) << thing << " came out of the door";
        EXPECT_LT(Named(thing).Position().y, 0.5f) << thing;
    }

    house.OpenDoor(); // As a scene event may: out they come again.
    // Just past the 0.2 s at which the radio is thrown, so it is looked at while still within half
    // a unit of the doorway.
    RunFor(0.22f);
    EXPECT_LT(Distance(Named("Radio").Position(), Named("Doorway").Position()), 0.5f);
}

TEST_F(FriendsHouse, AThingInsideWithNoBodyIsReportedAndTheRestAreStillThrownOut) {
    LoadLevel(R"(
        - use: Test/OtisHouse
          name: House
          at: [4, 1, 5]
          OtisHouse: {launchItems: [Radio, Note, Kettle]}
          children: [{name: Note, at: [0, 0.5, 0.5]}]
        )");
    Named<OtisHouse>("House").OpenDoor();
    // Note stands between the other two in the list, so Kettle coming out proves the sequence went
    // on past it.
    ASSERT_TRUE(RunUntil([] { return Named("Kettle").IsActive(); }, 1));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("a thing to throw out is missing, or has no body")));
    EXPECT_FALSE(Named("Note").IsActive());
}

TEST_F(FriendsHouse, SavingTheRadioForLastWinsAtOnceWithTheRadioStillThere) {
    LoadRadioLevel();
    ASSERT_TRUE(Swallow("Pan"));
    ASSERT_TRUE(Swallow("Lamp"));
    // Radio is still uncollected, so the win cannot come from collecting everything; the completed
    // Pan and Lamp set has to bring it through its event.
    RunFrames(2);
    EXPECT_TRUE(RM::game->win);
    EXPECT_TRUE(Named("Radio").IsActive());
    EXPECT_EQ(Unlocked(), "COLLECT_RADIO_LAST");
}

TEST_F(FriendsHouse, TheRadioSwallowedEarlyLeavesTheOrdinaryWin) {
    LoadRadioLevel();
    ASSERT_TRUE(Swallow("Radio"));
    ASSERT_TRUE(Swallow("Pan"));
    EXPECT_FALSE(RM::game->win);
    // Lamp completes the Pan and Lamp set here too, yet with the radio already gone its event must
    // unlock nothing.
    ASSERT_TRUE(Swallow("Lamp"));
    EXPECT_TRUE(RunUntil([] { return RM::game->win; }, 2));
    EXPECT_EQ(Unlocked(), "");
}

TEST_F(FriendsHouse, OtisSleepsWithHisLegsAndBackAsTheChairFolds) {
    Content::AddFile("animations/test_snore.animation", R"(
animation test_snore
  clip Doze 1 loop
    Otis/Chest scale.y 1 1.1 1
    event 0.5 SnoreSound
)");
    LoadLevel(R"(
        - name: Chair
          at: [-3, 0, 3]
          BoxCollider: {size: [1, 0.3, 2], center: [0, 0.3, 0]}
          LoungeChair: {foot: Foot, otisJoint: Otis/Knees, back: Back, otisBackJoint: Otis/Hips, baseCollider: Chair,
                        backCollider: Back, snoreAnim: self}
          Animation: {clips: test_snore, defaultClip: Doze}
          children:
            - {name: Foot, at: [0, 0.3, 1], turn: [20, 0, 0], BoxCollider: {size: [1, 0.1, 0.8]}}
            - {name: Back, at: [0, 0.3, -1], turn: [-35, 0, 0], BoxCollider: {size: [1, 0.1, 1]}}
            - {name: Otis, children: [{name: Knees}, {name: Hips}, {name: Chest}]}
        )");
    EXPECT_NEAR(Named("Knees").LocalEulerAngles().y, 20, 0.1f);
    // The back's turn of -35 about x shows on the hip joint's y axis as 360 - 35 = 325.
    EXPECT_NEAR(Named("Hips").LocalEulerAngles().y, 325, 0.1f);
    Named("Foot").SetLocalEulerAngles({50, 0, 0});
    RunFrames();
    EXPECT_NEAR(Named("Knees").LocalEulerAngles().y, 50, 0.1f);
    // The event sits 0.5 s into a looping clip of 1 s, so 1.2 s is enough to pass it once.
    EXPECT_TRUE(RunUntil([] { return Audio::IsPlaying("Snore"); }, 1.2f));
}
