/*
 * Builds the pens from a level text and lets the animals out the way a player would, by moving the
 * hole. Breaking the habitat's hinge and swallowing the padlock each send OnReleaseAnimal to the
 * zoo, and the second release takes the snake off the hole and moves the camera on. Every test
 * calls LoadPens first, because it records the hole's own size and then puts on the snake that
 * shrinks it.
 */
#include "core/RM.h"
#include "finale/headquarters/BunnyHabitat.h"
#include "finale/headquarters/DisplayCage.h"
#include "finale/headquarters/HQWildlifeManager.h"
#include "hole/FallState.h"
#include "hole/HoleScale.h"
#include "hole/attachments/HoleSnake.h"
#include "levels/bunnies/CheckForNumberOfBunnies.h"
#include "platform/physics/joints/HingeJoint.h"
#include "presentation/camera/CameraManager.h"
#include "support/LevelTest.h"

namespace {

/// The biology lab's pens: the snake rides in the hole, the habitat holds two rabbits on its trapdoor, and the
/// tortoise's cage is shut by a padlock. Letting both out is what the zoo counts.
class BiologyLab : public LevelTest {
protected:
    void LoadPens() {
        LoadLevel(R"(
            - {name: Zoo, HQWildlifeManager: {}}
            - {name: Counter, CheckForNumberOfBunnies: {behavior: HQ, numBunniesToStartSequence: 3}}
            - {use: Attachments/Snake, name: HoleSnake,
               HoleSnake: {holeShrinkScale: 3, triggerSnakeDangerLevel: false, risenLayer: 18}}
            - {name: Habitat, use: BiologyLab/Habitat, at: [-4, 0, 3],
               BunnyHabitat: {onHingeBreak: [Zoo.OnReleaseAnimal, Floor.HingeJoint.SetEnabled(false)]}}
            - {name: Clover, use: Creatures/Bunny, at: [-4.25, 0.15, 3], AIBehavior: {wanderRadius: 0.2}}
            - {name: Bramble, use: Creatures/Bunny, at: [-3.75, 0.15, 3.1], AIBehavior: {wanderRadius: 0.2}}
            - {name: Cage, use: BiologyLab/Cage, at: [4, 0, 4]}
            - {name: Padlock, use: BiologyLab/Padlock, at: [4, 0, 2.95],
               FallState: {onCollected: [Cage.DisplayCage.BreakCage, Zoo.OnReleaseAnimal]}}
            )",
                  1.9f);
        // Must be read before the snake goes on, since the later checks compare the shrunken and
        // the restored hole with this size.
        ownSize = RM::holeScale->GetTransformScale();
        Named<HoleSnake>("HoleSnake").SetSnakeHole(true);
        RunFor(2);
        // The hole should shrink from 1.9 to 1.5, a ratio of about 0.79. The two seconds before
        // this give it time to get there.
        ASSERT_NEAR(RM::holeScale->GetTransformScale() / ownSize, 1.5f / 1.9f, 0.02f) << "the snake keeps it small";
    }

    float ownSize = 0;

    static const BunnyHabitat& Habitat() { return Named<BunnyHabitat>("Habitat"); }
    static const HQWildlifeManager& Zoo() { return Named<HQWildlifeManager>("Zoo"); }

    /// Under the middle of the habitat, where a player sees its floor, or as near as a hand gets it.
    [[nodiscard]] bool OpenTrapdoor(Vector3 off = {}) {
        // The offset shifts the goal from the habitat's middle at (-4, 0, 3), so a test can show
        // that the aim need not be exact.
        SteerTo(Vector3{-4, 0, 3} + off, 2);
        return RunUntil([] { return Habitat().GetHingeBroken(); }, 3);
    }
};

TEST_F(BiologyLab, TheHoleUnderTheHabitatSwingsItsTrapdoorUntilItGivesAndTheFloorAndRabbitsDropIn) {
    LoadPens();
    const Ref<FallState> floor = Named<FallState>("Habitat/Floor");
    ASSERT_TRUE(OpenTrapdoor({0.3f, 0, -0.25f}));
    // The count goes up once for the broken hinge, not once for each rabbit, so two rabbits in one
    // habitat add 1.
    EXPECT_EQ(Zoo().numReleasedAnimals, 1);
    // The hinge's break event also disables the floor's own joint, without which the floor would
    // go on hanging there.
    EXPECT_TRUE(RunUntil([&] { return floor->GetInHole(); }, 3)) << "the hinge lets go of the floor, too";
    EXPECT_TRUE(
        RunUntil([] { return Named<FallState>("Clover").GetInHole() && Named<FallState>("Bramble").GetInHole(); }, 3));
    EXPECT_TRUE(Named<HoleSnake>("HoleSnake").IsOn()) << "one animal out is not enough";
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);
}

TEST_F(BiologyLab, TheHoleStandingInFrontOfTheTrapdoorHoldsItUp) {
    LoadPens();
    // This point is 1.1 in front of the habitat's middle, near enough to touch the floor but not
    // to let it swing.
    SteerTo({-4, 0, 1.9});
    RunFor(3);
    EXPECT_FALSE(Habitat().GetHingeBroken()) << "the back of the floor lies on the rim, and the hinge cannot turn";
    // The same trapdoor opens once the hole is centred, which shows that the hole's position was
    // what held it before.
    EXPECT_TRUE(OpenTrapdoor());
}

TEST_F(BiologyLab, SwallowingThePadlockBreaksTheCageAndTheSecondAnimalTakesTheSnakeAwayAndMovesTheCameraOn) {
    LoadPens();
    SceneObject& tortoise = Named("Cage/Tortoise");
    const Vector3 displayed = tortoise.Position();
    SteerTo(tortoise.Position() + Vector3{0, 0, 0.6f}); // From behind, clear of the padlock.
    RunFor(1);
    // The hole has been beneath the tortoise for a second by now, so it would have moved if the
    // cage did not hold it.
    EXPECT_LT(Distance(tortoise.Position(), displayed), 0.01f) << "held on display until the cage breaks";

    // Swallowing the padlock fires both of its events: one breaks the cage and the other counts
    // the first release.
    ASSERT_TRUE(Swallow("Padlock"));
    EXPECT_TRUE(Named<DisplayCage>("Cage").GetBroken());
    EXPECT_EQ(Zoo().numReleasedAnimals, 1);
    ASSERT_TRUE(OpenTrapdoor());
    EXPECT_EQ(Zoo().numReleasedAnimals, 2);
    EXPECT_TRUE(RunUntil([] { return !Named<HoleSnake>("HoleSnake").IsOn(); }, 3));
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1);
    // Waits for the hole to grow back before the last step, as the tortoise needs the full size to
    // fit. Reaching 98 percent is enough.
    EXPECT_TRUE(RunUntil([&] { return RM::holeScale->GetTransformScale() > 0.98f * ownSize; }, 2))
        << "back to its own size";
    EXPECT_TRUE(Swallow("Cage/Tortoise")) << "the tortoise is free, and fits the hole without the snake";
}

} // namespace
