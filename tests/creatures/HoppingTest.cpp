/*
 * Follows whole creatures through their lives: wandering, sleeping, eating, fleeing, looking
 * about, being stunned, dying and being swallowed. A test loads a level, changes one thing such as
 * the hole's place, a target or a stun, lets time pass and compares positions, angles or states.
 * The head tests measure with AimError, which itself lets time pass, so each call also moves the
 * level on.
 */
#include "CreatureTest.h"
#include "creatures/Behaviors.h"
#include "creatures/Stunnable.h"
#include "creatures/eating/AnimalDie.h"
#include "creatures/head/HeadLookAt.h"
#include "dialogue/cast/NuvCharacterLookTarget.h"
#include "platform/animation/Animation.h"
#include "platform/render/renderers/Renderer.h"
#include "props/flight/HoverStabilizer.h"

// Whatever gets swallowed here is tagged "pet", since the hole breeds what is tagged "bunny".
class Hopping : public CreatureTest {
protected:
    /// Degrees between the head's aim and that point, once it has had time to turn.
    float AimError(Vector3 point) {
        RunFor(1.5f);
        // The direction starts from where the head is after the wait, but the point was fixed by
        // the caller before it, so this suits targets that stand still.
        return Angle(Named("Figure/Head").Forward(), point - At("Figure/Head"));
    }
};
AT_BOTH_RATES(Hopping);

TEST_P(Hopping, EverySwallowableSpeciesCanBeCaughtWithAnUnhurriedHand) {
    for (const char* species : {"Bunny", "BunnyKid", "Dog", "Cat", "Mouse", "Muncher", "Leaper", "Chicken", "Crow",
                                "Frog", "Gecko", "Turtle", "Fish", "Snake"}) {
        Restart();
        LoadLevel(fmt::format("- {{use: Creatures/{}, name: Prey, tag: pet, at: [4, 0.15, 2]}}\n"
                              "- {{use: Level/Fence, at: [0, 0, 9], scale: [60, 1, 1]}}",
                              species),
                  0.7f);
        // Hunt looks for a FallState on the very object it is given and takes a missing one for a
        // catch. Some species may keep theirs on a child, so its owner is hunted rather than the
        // root.
        EXPECT_TRUE(Hunt(Named("Prey").GetInChildren<FallState>()->Owner())) << species;
    }
}

TEST_P(Hopping, WanderersGetAboutOnTheirFeetAndStayNearHome) {
    for (const char* species : {"Bunny", "BunnyKid", "Dog", "Cat", "Chicken", "Crow", "Frog", "Turtle", "Ant"}) {
        Restart();
        LoadLevel(
            fmt::format("- {{name: Home, at: [0, 0, 6]}}\n"
                        "- {{use: Creatures/{}, name: It, at: [0, 0.15, 6], AIBehavior: {{cannedWanderGoal: Home}}}}",
                        species));
        float travelled = 0, farthest = 0, highest = 0, leastUpright = 1;
        Vector3 last = At("It");
        Watch(15, [&] {
            // std::exchange hands back the previous position while storing the new one, so this
            // adds one step's length. Height is left out, or hopping on the spot would count as
            // travel. From here on, last is the current position.
            travelled += Length(WithY(At("It") - std::exchange(last, At("It")), 0));
            farthest = std::max(farthest, Gap("It", "Home"));
            highest = std::max(highest, last.y);
            // The height of the up vector is 1 when upright and 0 when lying on its side, so the
            // limit of 0.8 allows a lean of about 37 degrees.
            leastUpright = std::min(leastUpright, Named("It").Up().y);
        });
        EXPECT_GT(travelled, 2.5f) << species;
        EXPECT_LT(farthest, 3.5f) << species;
        EXPECT_LT(highest, 1.2f) << species;
        EXPECT_GT(leastUpright, 0.8f) << species;
    }
}

TEST_P(Hopping, ABunnySleepsUntilItSeesACarrotThenEatsGrowsAndGoesHomeToDoze) {
    LoadLevel(R"(
        - {name: Bed, at: [-5, 0.15, 4], turn: 90}
        - use: Creatures/Bunny
          tag: pet
          at: [-5, 0.15, 4]
          AIBehavior: {currentState: Sleep, idlePosition: Bed, alsoLikes: turnip}
          Eat: {likesTags: carrot, scaleUpOnEat: true, scaleAmount: 0.2, moveCameraOnEat: true, moveCameraOnEatNumber: 1,
                onEatCompleteEvent: Flag.SetActive(true), addExtraMassOnEatNumber: 1}
        - {name: Flag, active: false}
        - {use: Test/Ball, name: Carrot, tag: carrot, at: [6, 0, 4]}
        - {name: Turnip, tag: turnip, at: [-6, 0, 4], active: false})");
    const AIBehavior& ai = Named<AIBehavior>("Bunny");
    EXPECT_EQ(ai.currentState, State::Sleep);
    EXPECT_LT(Gap("Bunny", "Bed"), 0.05f);

    const Ref<SceneObject> carrot = Named("Carrot");
    // The carrot moves from 11 units away to about 3.6, while the turnip appears only 1 unit away.
    // The bunny must still choose the carrot, as alsoLikes ranks below its favourite.
    carrot->SetPosition({-2, 0, 6});
    Named("Turnip").SetActive(true);
    RunFor(0.1f);
    EXPECT_EQ(ai.GetChaseGoal(), carrot) << "its favourite beats a nearer second best";
    // Taken away again so that the bunny has nothing to go for after the carrot and heads home.
    Named("Turnip").SetActive(false);
    // The reference turns false when the carrot is destroyed, which marks the end of the meal.
    ASSERT_TRUE(RunUntil([&] { return !carrot; }));
    EXPECT_TRUE(Named("Flag").IsActive());

    // Waits until the doze has almost fully blended in, so the bunny has arrived and settled
    // before its place is measured.
    ASSERT_TRUE(RunUntil([] { return Named<Animation>("Bunny").State("Doze").weight > 0.95f; }, 20));
    EXPECT_LT(Gap("Bunny", "Bed"), 0.05f);
    // One meal adds the scaleAmount of 0.2 to a scale of 1.
    EXPECT_NEAR(Named("Bunny").LocalScale().x, 1.2f, 0.01f);
    EXPECT_FLOAT_EQ(Named<Rigidbody>("Bunny").mass, 2.35f);
    EXPECT_TRUE(Hunt(Named("Bunny"))) << "resting on its spot does not save it";
}

TEST_P(Hopping, ABunnyFleesTheHoleAndIsCaughtAllTheSame) {
    LoadLevel(
        "- {use: Creatures/Bunny, tag: pet, at: [4, 0.15, 2], AIBehavior: {currentState: Escape, checkDist: 2.5}}");
    EXPECT_NEAR(At("Bunny").x, 4, 0.05f);
    // This brings the hole to 1.7 units from the bunny, inside its checkDist of 2.5, so it has to
    // run. Before that it must have kept its place.
    SteerTo({2.3f, 0, 2});
    RunFor(3);
    EXPECT_GT(Distance(At("Bunny"), RM::holePos), 2.5f);
    EXPECT_TRUE(Hunt(Named("Bunny")));
}

TEST_P(Hopping, NothingStirsBeforeItsShotOrWithoutReason) {
    LoadLevel(R"(
        - {use: Creatures/Bunny, name: Later, at: [4, 0.15, 4], FallState: {freezeUntilCamera: 1}}
        - {use: Creatures/Bunny, name: Fussy, at: [-4, 0.15, 4],
           AIBehavior: {currentState: Sleep, likesTag: "0", alsoLikes: carrot, wakeFromSleepOnMoveDistance: 1}}
        - {name: Carrot, tag: carrot, at: [0, 0, 4]})");
    // Compared exactly, so even settling onto the ground before its shot would fail.
    EXPECT_EQ(At("Later"), Vector3(4, 0.15f, 4));
    EXPECT_EQ(Named<AIBehavior>("Fussy").currentState, State::Sleep);
    // The carrot 4 units away did not wake it. A shove of 2 units does, being more than its
    // wakeFromSleepOnMoveDistance of 1, and with nothing to chase it wanders.
    Named("Fussy").Translate({0, 0, 2});
    RunFor(0.1f);
    EXPECT_EQ(Named<AIBehavior>("Fussy").currentState, State::Wander);
}

TEST_P(Hopping, AHeadFollowsTheHoleUnlessSomethingMattersMore) {
    LoadLevel(R"(
        - {use: Creatures/Marmot, at: [0, 0.15, 6], turn: 180, HeadLookAt: {lookAtTags: nut, maxTagLookDist: 4}}
        - {name: Nut, tag: nut, at: [3, 1, 5], active: false}
        - {name: Bell, at: [-3, 2, 4]}
        - {name: Behind, at: [0, 1, 9], HeadLook: {}})");
    for (const float x : {5.0f, -5.0f}) {
        SteerTo({x, 0, 1});
        // The expected aim lies 1.6 above the hole, not on the ground.
        EXPECT_LT(AimError({x, 1.6f, 1}), 10);
    }
    // The nut is about 3.3 units away, within maxTagLookDist, so it outranks the hole. It stays
    // active below, where an override has to beat it in turn.
    Named("Nut").SetActive(true);
    EXPECT_LT(AimError(At("Nut")), 10);

    HeadLookAt& look = Named<HeadLookAt>("Marmot");
    look.SetTargetOverride(Named("Bell"));
    EXPECT_LT(AimError(At("Bell")), 10);
    look.SetTargetOverride(Named("Behind"));
    // The marmot faces back, and this target stands behind it. The head should return to roughly
    // straight ahead instead of twisting round.
    EXPECT_LT(AimError(At("Head") + Vec3::BACK), 25) << "it is bored by what it cannot see";
    look.OnLaunch();
    // A launch makes the head look up at once, as no frame runs in between; 0.95 means within
    // about 18 degrees of vertical.
    EXPECT_GT(Named("Head").Forward().y, 0.95f);
}

TEST_P(Hopping, AConversationOutranksTheHoleButNotAnOrderWithOrWithoutASolver) {
    // The same ranking must hold when the head turns alone and when a solver spreads the turn over
    // Figure and Head.
    for (const char* aiming : {"", ", AimSolver: {chain: [Figure, Head]}, HeadLookAt: {aimIK: self}"}) {
        SCOPED_TRACE(aiming);
        LoadLevel(fmt::format(R"(
            - {{use: Creatures/Marmot, at: [0, 0.15, 6], turn: 180{}}}
            - {{name: Speaker, at: [4, 1, 4], NuvCharacterLookTarget: {{lookID: speaker}}}}
            - {{name: Bell, at: [-3, 2, 4]}})",
                              aiming));
        HeadLookAt& look = Named<HeadLookAt>("Marmot");
        look.SetCharacterLookTarget(NuvCharacterLookTarget::GetTargetByID("speaker"));
        EXPECT_LT(AimError(At("Speaker")), 10);
        // Without a solver the figure keeps facing back and only the head turns. With one, the
        // figure itself takes more than 15 degrees of the turn.
        EXPECT_EQ(Angle(Named("Figure").Forward(), Vec3::BACK) > 15, bool(look.aimIK)) << "a solver shares the turn";
        look.SetTargetOverride(Named("Bell"));
        EXPECT_LT(AimError(At("Bell")), 10);
        // The targets are cleared one after the other, and with both gone the head goes back to
        // the hole.
        look.SetTargetOverride(nullptr);
        look.SetCharacterLookTarget(nullptr);
        EXPECT_LT(AimError({0, 1.6f, 0}), 10);
    }
}

TEST_P(Hopping, WithoutAnAimerTheMindTurnsTheHeadAndAnAnimatorCanBeSteered) {
    // With HeadLookAt removed, the cat's head can only be turned by AIBehavior through headJoint,
    // while the statue's face and arm are driven by IKCtrl.
    LoadLevel(R"(
        - {name: Goal, at: [8, 0.6, 7]}
        - {use: Creatures/Cat, at: [5, 0.15, 5], remove: [HeadLookAt],
           AIBehavior: {currentState: Sleep, debugChase: Goal, headJoint: Head, headYOffset: 0, headZOffset: 0}}
        - name: Statue
          at: [0, 0, 5]
          Animator: {clips: critter, head: Face, rightArm: {shoulder: Arm}}
          IKCtrl: {ikActive: true, rightHandObj: Goal, headLookAt: Goal}
          children: [{name: Face}, {name: Arm}])");
    EXPECT_LT(Angle(Named("Head").Forward(), At("Goal") - At("Head")), 3);
    EXPECT_LT(Angle(Named("Face").Forward(), At("Goal") - At("Face")), 6);
    // The arm hangs along its own down axis, so that is the direction that has to point at the
    // goal.
    EXPECT_LT(Angle(-Named("Arm").Up(), At("Goal") - At("Arm")), 3);
    EXPECT_TRUE(Behaviors::TestLineOfSight(Named("Goal"), Named("Cat"), LayerMask::Of(0)));
    // With an empty mask the test can hit nothing, so it must not report a clear view.
    EXPECT_FALSE(Behaviors::TestLineOfSight(Named("Goal"), Named("Cat"), {}));
}

TEST_P(Hopping, AStunEndsByTimeOrInTheHoleAndItsChimesNeverOutliveIt) {
    LoadLevel(R"(
        - {use: Creatures/Marmot, name: Timed, at: [-4, 0.15, 4],
           Stunnable: {_type: Timer, stunTime: 0.5, onStun: First.SetActive(true), canBeDoubleStunned: true, onDoubleStun: Double.SetActive(true)}}
        - {use: Creatures/Marmot, name: Dazed, at: [4, 0.15, 2], Stunnable: {}}
        - {name: First, active: false}
        - {name: Double, active: false})");
    Stunnable& timed = Named<Stunnable>("Timed");
    timed.OnStun();
    EXPECT_TRUE(Named("First").IsActive());
    EXPECT_FALSE(Named("Double").IsActive());
    EXPECT_FALSE(Named<HoverStabilizer>("Timed").IsEnabled());
    RunFor(0.4f);
    // The second stun comes at 0.4 seconds and does not restart the timer: the animal is free by
    // 0.65, where a fresh 0.5 would have lasted until 0.9.
    timed.OnStun();
    EXPECT_TRUE(Named("Double").IsActive());
    RunFor(0.25f);
    EXPECT_FALSE(timed.GetIsStunned());
    EXPECT_TRUE(Named<HoverStabilizer>("Timed").IsEnabled());

    // Flag reset to show that onStun fires for the first stun only, although this later one takes
    // hold and starts the chimes.
    Named("First").SetActive(false);
    timed.OnStun();
    EXPECT_FALSE(Named("First").IsActive());
    EXPECT_TRUE(Audio::IsPlaying("Chimes"));
    Named("Timed").SetActive(false);
    EXPECT_FALSE(Audio::IsPlaying("Chimes"));

    // This one has no timer set, so 3 seconds change nothing and only the hole ends its stun.
    Named<Stunnable>("Dazed").OnStun();
    RunFor(3);
    EXPECT_TRUE(Named<Stunnable>("Dazed").GetIsStunned());
    ASSERT_TRUE(Swallow("Dazed"));
    EXPECT_FALSE(Named<Stunnable>("Dazed").GetIsStunned());
}

TEST_P(Hopping, ADeadAnimalIsAPlainPropThatStillGoesDownTheHole) {
    LoadLevel("- {use: Creatures/Bunny, tag: pet, at: [4, 0.15, 4]}");
    Named("Bunny").Add<AnimalDie>();
    // Three seconds let the body fall and settle. After that any movement of its own would show as
    // drift from rest.
    RunFor(3);
    const Vector3 rest = At("Bunny");
    RunFor(2);
    EXPECT_LT(Distance(At("Bunny"), rest), 0.1f);
    EXPECT_TRUE(Swallow("Bunny"));
}

TEST_P(Hopping, EyesShowForABunnyAndHideFromTheHole) {
    LoadLevel(R"(
        - {use: Creatures/Eyes, at: [5, 0.5, 2]}
        - {use: Test/Cube, tag: bunny, at: [5, 0, 2]})");
    const Renderer& eye = Named<Renderer>("Left");
    EXPECT_TRUE(eye.IsEnabled());
    // The hole is now 2 units from the eyes, with the bunny still beside them, so the hole alone
    // hides them. Moving it away must bring them back.
    SteerTo({3, 0, 2});
    RunFor(0.5f);
    EXPECT_FALSE(eye.IsEnabled());
    SteerTo({0, 0, 0});
    RunFor(0.5f);
    EXPECT_TRUE(eye.IsEnabled());
    // Now the hole is far off and the bunny is 10 units away, so its absence is what hides the
    // eyes.
    Named("Cube").SetPosition({-5, 0, 2});
    RunFor(1);
    EXPECT_FALSE(eye.IsEnabled());
}
