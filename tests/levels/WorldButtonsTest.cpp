/*
 * Builds small levels from text, presses the buttons in them by name and checks what follows over
 * simulated time. Each test loads its level first, then goes back and forth between a press, a
 * stretch of running time and a look at the named objects. The camera swap is read from the sound
 * it plays, not from the camera. Timings in the checks add up from the numbers in the level text,
 * so the two must be changed together.
 */
#include "core/level/Game.h"
#include "creatures/birds/Bird.h"
#include "levels/buttons/ButtonBuilding.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/LevelTest.h"

namespace {

class WorldButtons : public LevelTest {
protected:
    // The point 0.3 above the origin is the centre of the 0.6 boxes used below, and also lies
    // inside the 0.8 boxes, which reach from 0 to 0.8.
    void Press(std::string_view name) { PressAt(Named(name).Position() + Vector3(0, 0.3f, 0)); }

    /// Whether the HUD's camera swap is pressed within the time.
    bool SwapsWithin(float seconds) {
        // The sound stands for the swap, so this tells something new just when "Holy" is not
        // playing at the time of the call.
        return RunUntil([] { return Audio::IsPlaying("Holy"); }, seconds);
    }

    /// Six pegs along z = 4, each raising its building behind it.
    void LoadSurvey() {
        std::string objects = R"(
            - {name: Swap, ButtonCameraSwap: {goalCam: Wide}}
            - {name: Picnic, at: [0, 0, 2]}
            - {name: Surveyor, at: [6, 0, 2]}
            )";
        for (int peg = 1; peg <= ButtonBuilding::BUILDINGS; ++peg) {
            // Centres the row on x = 0: peg 1 lands at -3.75 and peg 6 at 3.75. The step of 1.5
            // keeps the 0.6 wide boxes apart, so a press meets one peg.
            const float x = 1.5f * static_cast<float>(peg) - 5.25f;
            // fmt turns the doubled braces into single ones. Peg and building share their number
            // and x, and the building stands 4 further back.
            objects += fmt::format(R"(
            - {{name: B{}, at: [{}, 0, 8], model: test_shed, scale: 0.5}}
            - {{use: Toys/Pressable, name: Peg{}, at: [{}, 0, 4], BoxCollider: {{size: 0.6, center: [0, 0.3, 0]}},
               ButtonBuilding: {{buildingToSpawn: B{}, ySpawnHeight: -4, animationTime: 0.5, lastCam: Swap,
                                picnic: Picnic, surveyor: Surveyor}}}})",
                                   peg, x, peg, x, peg);
        }
        LoadLevel(objects);
    }
};

} // namespace

TEST_F(WorldButtons, TheSixthBuildingBringsThePicnicAndAReplayCountsAfresh) {
    LoadSurvey();
    // The level text does not make B1 or Picnic inactive, so it is the buttons that hide them at
    // the start.
    EXPECT_FALSE(Named("B1").IsActive());
    EXPECT_FALSE(Named("Picnic").IsActive());
    Press("Peg1");
    EXPECT_NEAR(Named("B1").Position().y, -4, 0.5f) << "it rises from below";
    // Comes while B1 is still rising. It must neither restart the 0.5 s rise nor count a second
    // building.
    Press("Peg1");
    RunFor(0.6f);
    EXPECT_EQ(Named("B1").Position().y, 0);
    EXPECT_EQ(ButtonBuilding::NumBuilt(), 1) << "a spent peg does nothing";

    for (const char* peg : {"Peg2", "Peg3", "Peg4", "Peg5"})
        Press(peg);
    RunFor(1); // The shaking camera settles.
    EXPECT_FALSE(Named("Picnic").IsActive());
    Press("Peg6");
    ASSERT_TRUE(RunUntil([] { return Named("Picnic").IsActive(); }, 1));
    EXPECT_EQ(ButtonBuilding::NumBuilt(), 6);
    EXPECT_FALSE(Named("Surveyor").IsActive());
    // The sound must still be silent here, or the wait on the next line would prove nothing.
    EXPECT_FALSE(Audio::IsPlaying("Holy"));
    EXPECT_TRUE(SwapsWithin(0.6f)) << "the camera goes back";

    RM::game->ResetGame();
    AwaitOpenHole();
    EXPECT_EQ(ButtonBuilding::NumBuilt(), 0);
    // Starts with another peg than before, as the count goes by how many were built and not by
    // which. A count left at 6 by the first round would fail here.
    Press("Peg3");
    RunFor(0.6f);
    EXPECT_TRUE(Named("B3").IsActive());
    EXPECT_FALSE(Named("Picnic").IsActive()) << "the first building of a replay";
    EXPECT_TRUE(Named("Surveyor").IsActive());
}

TEST_F(WorldButtons, TheBirdLetsGoOfItsLoadAndFliesOffBeforeTheCameraSwapsBack) {
    LoadLevel(R"(
        - {name: Swap, ButtonCameraSwap: {goalCam: Wide}}
        - {name: Hint, active: false}
        - {name: Signpost}
        - {name: Litter}
        - use: Creatures/Crow
          at: [3, 4, 4]
          AIBehavior: {currentState: Sleep}
          children: [{use: Test/Cube, name: Pretzel, at: [0, 0, 0.6], FallState: {freezeUntilCamera: 9}}]
        - {use: Toys/Pressable, name: Perch, at: [-3, 0, 4], BoxCollider: {size: 0.6, center: [0, 0.3, 0]},
           ButtonBird: {item: Pretzel, lastCam: Swap, bird: Crow, timeBeforeGoBack: 1, toHide: [Signpost, Litter],
                   toShow: Hint}}
        )");
    const Bird& bird = Named<Bird>("Crow");
    // A copy, because the reference above shows the bird's height as it changes.
    const float height = bird.height;
    Press("Perch");
    const float pressed = Time::Now();
    Named("Litter").Destroy(); // Before the swap back, which must still do the rest.
    // The load comes loose at the press itself, well before the bird climbs.
    EXPECT_FALSE(Named("Pretzel").Parent());
    ASSERT_TRUE(RunUntil([&] { return bird.height > height; }, 1));
    EXPECT_NEAR(Time::Now() - pressed, 0.65f, 0.05f);
    EXPECT_EQ(bird.height, height + 5);
    EXPECT_EQ(bird.speed, 6);
    ASSERT_TRUE(SwapsWithin(1.2f));
    // The climb at 0.65 s plus the timeBeforeGoBack of 1 s.
    EXPECT_NEAR(Time::Now() - pressed, 1.65f, 0.05f);
    EXPECT_TRUE(Named("Hint").IsActive());
    EXPECT_FALSE(Named("Signpost").IsActive());
    // The destroyed Litter costs one error, yet Signpost is hidden and Hint shown all the same.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("something to hide is missing")));
    EXPECT_LT(Named("Pretzel").Position().y, 0.5f) << "it fell";

    Press("Perch");
    RunFor(1);
    // A second flight would have made it height + 10.
    EXPECT_EQ(bird.height, height + 5) << "spent";
}

TEST_F(WorldButtons, TheCassetteKeyAndTheBasketLidGoOnceAndTheGolfButtonsEveryTime) {
    LoadLevel(R"(
        - use: Toys/Pressable
          name: Deck
          at: [-4, 0, 4]
          BoxCollider: {size: 0.8, center: [0, 0.4, 0]}
          ButtonCassettePlayer: {button: Key, yDist: -0.1, time: 0.3}
          children: [{name: Key, at: [0, 0.8, 0]}]
        - use: Toys/Pressable
          name: Basket
          at: [-1, 0, 4]
          BoxCollider: {size: 0.8, center: [0, 0.4, 0]}
          ButtonPicnicBasket: {lid: Lid, time: 0.4, rotAmount: 100}
          children: [{name: Lid, at: [0, 0.8, 0]}]
        - {use: Toys/Pressable, name: Tee, at: [2, 0, 4], BoxCollider: {size: 0.6, center: [0, 0.3, 0]},
           ButtonGolfBallLaunch: {ball: Ball, forceDir: [0, 1, 1], forceMult: 3}}
        - {use: Test/Ball, at: [2, 0, 6]}
        - {use: Toys/Pressable, name: Golfer, at: [5, 0, 4], BoxCollider: {size: 0.6, center: [0, 0.3, 0]},
           ButtonGolfer: {striker: Club, force: 2}}
        - {name: Club, at: [5, 3, 6], turn: 90, BoxCollider: {size: 0.2}, Rigidbody: {useGravity: false}}
        )");
    for (int press = 0; press < 2; ++press) {
        Press("Deck");
        Press("Basket");
        EXPECT_EQ(Audio::IsPlaying("Trash Toss"), press == 0);
        RunFor(0.5f);
        // 0.8 - 0.1 = 0.7 after both presses; a key that went down twice would be at 0.6.
        EXPECT_NEAR(Named("Key").LocalPosition().y, 0.7f, 0.001f) << "press " << press;
        // A turn of -100 reads as 360 - 100 = 260, and a second one would read 160.
        EXPECT_NEAR(Named("Lid").LocalEulerAngles().z, 260, 0.5f) << "press " << press;
    }
    EXPECT_FALSE(Named<Collider>("Basket").IsEnabled());

    Press("Tee");
    // The y of forceDir times forceMult, 1 * 3. A direction cut to length 1 would give about 2.1.
    // The tolerance leaves room for gravity.
    EXPECT_NEAR(Named<Rigidbody>("Ball").Velocity().y, 3, 0.3f);
    Press("Golfer");
    Press("Golfer");
    // The club is turned by 90, so its forward is the x axis. The two pushes of 2 add up to 4,
    // with no gravity to disturb them.
    EXPECT_NEAR(Named<Rigidbody>("Club").Velocity().x, 4, 0.01f) << "along its forward, twice";
}
