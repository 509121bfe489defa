/*
 * Checks that the drinking bird empties a hole full of water and comes back upright. A full hole
 * cannot take the pool, so the pool's presence shows from outside whether the bird has done its
 * work.
 */
#include "levels/soup/DrinkingBird.h"

#include "presentation/camera/CameraManager.h"
#include "support/LevelTest.h"

namespace {

class DrinkingBirdTest : public LevelTest {
protected:
    DrinkingBirdTest() {
        LoadLevel(R"(
            - {use: Water/Effects}
            - {use: Water/Spring, at: [-4, 0, 0], scale: 1}
            - {name: Pool, use: River/Pool, at: [0, 0, -3], scale: 1}
            - {use: River/Bird, at: [4, 0, 4], turn: 52, FallState: {freezeUntilCamera: 9}})",
                  0.6f);
    }

    static DrinkingBird& Bird() { return Named<DrinkingBird>("Saucer"); }
    // An up vector with y above 0.999 allows a tilt of about 2.5 degrees.
    static bool IsUpright() { return Named("Bird/Body").Up().y > 0.999f; }
};

TEST_F(DrinkingBirdTest, ItEmptiesAFullHoleForTheNextPool) {
    SteerTo(Named("Saucer").Position());
    EXPECT_FALSE(Bird().GetIsDrinking());

    // Both rates run in one scene, so the second pass also shows that the bird can drink again.
    for (const float rate : {20.0f, 144.0f}) {
        fps = rate;
        SteerTo(Named("Spring").Position());
        SteerTo(Named("Pool").Position());
        RunFor(2);
        // The spring has filled the hole, so two seconds over the pool must leave it in place.
        ASSERT_TRUE(World::Find("Pool"));

        // Read anew in each pass because the chest keeps its growth: after two drinks it is two
        // chestScaleAmt deeper than at the start.
        const float chest = Named("Chest").LocalScale().z;
        SteerTo(Named("Saucer").Position());
        RunFor(3);
        EXPECT_FALSE(RM::holeContents->GetWater());
        EXPECT_TRUE(IsUpright());
        EXPECT_NEAR(Named("Chest").LocalScale().z, chest + Bird().chestScaleAmt, 0.001f);
    }

    SteerTo(Named("Pool").Position());
    RunFor(2);
    EXPECT_FALSE(World::Find("Pool"));
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);
}

TEST_F(DrinkingBirdTest, ItSwingsBackFromAPoseThatReadsAsLevel) {
    for (const float tip : {0.0f, -180.0f}) {
        // The pose is written straight into bodyXRot before the drink, so the swing has to start
        // from it whatever the previous pass left behind.
        Bird().bodyXRot = tip;
        Bird().TryDrink();
        RunFor(3);
        EXPECT_TRUE(IsUpright()) << tip;
    }
}

} // namespace
