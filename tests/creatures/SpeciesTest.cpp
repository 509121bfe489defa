/*
 * Takes one species after another through its typical behaviour, often with the player's hole as
 * the threat. Tests build a level from text, steer the hole or spawn prey, let time run, and
 * compare positions, joints, sounds and component state. Hunt and many of the waits are asserted,
 * because the steps after them make sense only if the animal really got that far. Where an animal
 * plays a looping sound, the test also switches the animal off and expects silence.
 */
#include "CreatureTest.h"
#include "creatures/animals/TurtleBehavior.h"
#include "creatures/birds/Bat.h"
#include "creatures/birds/Bird.h"
#include "creatures/birds/ChickenBehavior.h"
#include "creatures/birds/TinyBird.h"
#include "creatures/frog/FrogBehavior.h"
#include "creatures/reptiles/GeckoBehavior.h"
#include "creatures/reptiles/Snake.h"
#include "levels/darkhouse/Flashlight.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/render/renderers/LineRenderer.h"

#include <set>

using Species = CreatureTest;
AT_BOTH_RATES(Species);

TEST_P(Species, AFrogTonguesAFlyOutOfTheAirAndEatsIt) {
    LoadLevel("- {use: Creatures/Frog, at: [4, 0.15, 5], FrogBehavior: {stuckTillEat: true}}");
    const FrogBehavior& frog = Named<FrogBehavior>("Frog");
    // The Ref turns false when the fly is destroyed, which is how the test knows it was eaten.
    const Ref<SceneObject> fly = Spawn("Creatures/Fly", {2, 2, 6});
    RunFor(0.5f);
    EXPECT_TRUE(frog.GetIsAttached());
    EXPECT_LT(Distance(Named<LineRenderer>("Tongue").positions.at(1), {2, 2, 6}), 0.2f) << "both are frozen at first";
    EXPECT_TRUE(RunUntil([&] { return !fly; }, 2));
    RunFor(2);
    EXPECT_FALSE(Named("Tongue").IsActive());
    EXPECT_FALSE(Named("Frog").Get<Joint>());
    // An up vector with y above 0.8 is within about 37 degrees of upright.
    EXPECT_GT(Named("Frog").Up().y, 0.8f);
}

TEST_P(Species, ATongueSnapsWhatHangsOnceAndASwallowedFrogLetsGo) {
    // The cube hangs on a hinge and starts inactive, so the frog meets it only after the level has
    // loaded. Flag is the witness that the attach event ran.
    LoadLevel(R"(
        - {use: Creatures/Frog, at: [4, 0.15, 5], FrogBehavior: {stuckTillEat: true}}
        - {use: Test/Cube, at: [4, 2, 7], active: false, tag: raccoon, HingeJoint: {},
           FrogTarget: {onFrogAttachEvent: Flag.SetActive(true)}}
        - {name: Flag, active: false})");
    Named("Cube").SetActive(true);
    RunFor(2);
    EXPECT_TRUE(Named("Flag").IsActive());
    // With its hinge gone too, nothing holds the cube up any longer.
    EXPECT_FALSE(Named("Cube").Get<Joint>());
    EXPECT_FALSE(Named<AIBehavior>("Frog").IsEnabled());
    // The frog's AI is still off after 2 seconds. By 6 seconds the tongue must have let go and the
    // AI must be back on.
    RunFor(4);
    EXPECT_FALSE(Named<FrogBehavior>("Frog").GetIsAttached());
    EXPECT_TRUE(Named<AIBehavior>("Frog").IsEnabled());

    // The fly is placed relative to the frog, which may have moved since the level was loaded.
    const Ref<SceneObject> fly = Spawn("Creatures/Fly", At("Frog") + Vector3(0, 2, 0));
    ASSERT_TRUE(RunUntil([] { return Named<FrogBehavior>("Frog").GetIsAttached(); }));
    Named("Frog").SetActive(false);
    // The fly has to outlive the frog's deactivation and drop, which shows that the tongue no
    // longer holds it.
    EXPECT_TRUE(RunUntil([&] { return fly->Position().y < 0.5f; }, 3));
}

TEST_P(Species, AFrogEatsAFlyInsideTheHoleWhicheverComesFirst) {
    for (const bool frogFirst : {true, false}) {
        Restart();
        // The frog sleeps 10 units from the fly, which leaves the meal for inside the hole.
        LoadLevel(R"(
            - {use: Creatures/Frog, at: [5, 0.15, 0], FallState: {winOnCollected: false}, AIBehavior: {currentState: Sleep}}
            - {use: Creatures/Fly, at: [-5, 0.15, 0], FallState: {isPinned: false}})");
        // Taken before the hunt, since a destroyed fly could not be looked up by name afterwards.
        const Ref<SceneObject> fly = Named("Fly");
        ASSERT_TRUE(Hunt(Named(frogFirst ? "Frog" : "Fly")));
        ASSERT_TRUE(Hunt(Named(frogFirst ? "Fly" : "Frog")));
        RunFor(1);
        EXPECT_FALSE(fly);
        Launch();
        // The frog must still be launchable after its meal, in either order.
        EXPECT_TRUE(RunUntil([] { return At("Frog").y > 2; }, 3));
    }
}

TEST_P(Species, ASpringyTongueTrailsItsTip) {
    Load(
        R"(- {name: Tongue, FrogTongue: {tongueSource: self, tongueTip: Tip, tongueTipGraphic: Blob}, children: [{name: Tip}, {name: Blob}]})");
    Named("Tip").SetPosition({3, 0, 0});
    RunFor(0.1f);
    // After 0.1 seconds the blob has set off but lags well behind the tip at 3. A second later the
    // end of the line must have caught up to within 0.01.
    EXPECT_THAT(At("Blob").x, testing::AllOf(testing::Gt(0.2f), testing::Lt(2)));
    RunFor(1);
    EXPECT_NEAR(Named<LineRenderer>("Tongue").positions.at(1).x, 3, 0.01f);
}

TEST_P(Species, AGeckoHidesRunsAndTires) {
    LoadLevel("- {use: Creatures/Gecko, at: [-4, 0.15, 2]}");
    const Ref<Material> skin = Named<Renderer>("Figure").GetMaterial();
    const AIBehavior& ai = Named<AIBehavior>("Gecko");
    // Recorded while the gecko is rested, as the measure for how much it tires.
    const float freshHop = ai.jumpForwardForce;
    EXPECT_EQ(skin->GetFloat("_Amount"), 1);
    EXPECT_GT(skin->GetColor("_ColorCamo").g, skin->GetColor("_ColorCamo").b) << "the lawn's green";

    const Vector3 lair = At("Gecko");
    // The hole comes to about 1.4 units from the gecko. It must leave its lair, yet keep its
    // camouflage and make no running sound.
    SteerTo({-3, 0, 1}, 0.6f);
    RunFor(3);
    EXPECT_GT(Distance(At("Gecko"), lair), 1);
    EXPECT_EQ(skin->GetFloat("_Amount"), 1);
    EXPECT_FALSE(Audio::IsPlaying("sfx_gecko_run_loop"));

    // Calling the handler directly starts the escape without a real chase. After 1.25 seconds the
    // hop force is down to a quarter and the camouflage has almost gone.
    Named<GeckoBehavior>("Gecko").OnAIStartedEscaping();
    RunFor(1.25f);
    EXPECT_NEAR(ai.jumpForwardForce, freshHop / 4, 0.2f);
    EXPECT_LT(skin->GetFloat("_Amount"), 0.05f);
    EXPECT_TRUE(Audio::IsPlaying("sfx_gecko_run_loop"));
    Named("Gecko").SetActive(false);
    EXPECT_FALSE(Audio::IsPlaying("sfx_gecko_run_loop"));
}

TEST_P(Species, ASnakeCoilsLeapsAtTheHoleAndSlithersInOnePiece) {
    LoadLevel("- {use: Creatures/Snake, at: [3, 0.15, 6], Snake: {startMusicOnAlert: false}}");
    const Snake& snake = Named<Snake>("Snake");
    EXPECT_EQ(snake.mode, Snake::SnakeMode::Coiled);
    EXPECT_LT(Gap("Head", "Rattle"), 1.2f);

    // A hole 1.6 units from the body has to provoke the snake out of its coil within a second.
    SteerTo(At("Body4") + Vector3(0, 0, -1.6f));
    ASSERT_TRUE(RunUntil([&] { return snake.mode != Snake::SnakeMode::Coiled; }, 1));
    SteerTo({-6, 0, -3});
    float travelled = 0, widestJoint = 0;
    Vector3 last = At("Body3");
    Watch(10, [&] {
        // std::exchange hands back the previous position while storing the new one, so this adds
        // up the path covered and not the straight distance from the start.
        travelled += Length(At("Body3") - std::exchange(last, At("Body3")));
        // The two anchors of a joint coincide while it holds, so their widest separation shows how
        // far the body was pulled apart. Joints without a connected body are passed over.
        for (const Ref<ConfigurableJoint> joint : snake.snakeJoints)
            if (joint->connectedBody)
                widestJoint = std::max(widestJoint, Distance(joint->WorldAnchor(), joint->WorldConnectedAnchor()));
    });
    EXPECT_EQ(snake.mode, Snake::SnakeMode::Slither);
    EXPECT_GT(travelled, 5);
    EXPECT_LT(widestJoint, 0.12f);
    // Swallowing the head has to take the whole snake out of play, not just that one part.
    EXPECT_TRUE(Hunt(Named("Head")));
    EXPECT_FALSE(Named("Snake").IsActive());
}

TEST_P(Species, ASnakeOnItsBackRightsItselfAndCoilsAgain) {
    // Half a turn about z lays the snake on its back.
    LoadLevel("- {use: Creatures/Snake, at: [4, 0.15, 6], turn: [0, 0, 180]}");
    RunFor(2);
    EXPECT_GT(Named("Head").Up().y, 0.8f);
    EXPECT_EQ(Named<Snake>("Snake").mode, Snake::SnakeMode::Coiled);
}

TEST_P(Species, ACrowFliesToItsGoalAndLandsForPopcorn) {
    // How it holds itself in the air changes over the first half minute of play.
    for (const float alreadyPlayed : {0.0f, 30.0f}) {
        Restart();
        LoadLevel("- {name: BirdDefaultDest, at: [4, 3.5, 6]}");
        // The crow is spawned after this wait, so its whole flight falls early in play in one pass
        // and after the first 30 seconds in the other.
        RunFor(alreadyPlayed);
        SceneObject& crow = Spawn("Creatures/Crow", {-5, 5, 4}, 180);
        const Bird& bird = *crow.Get<Bird>();
        EXPECT_TRUE(RunUntil([&] { return Gap(crow.Name(), "BirdDefaultDest") < 1; })) << alreadyPlayed;
        EXPECT_TRUE(bird.GetIsFlying());
        EXPECT_NEAR(crow.Position().y, 3.5f, 1.5f);

        const SceneObject& popcorn = Spawn("Props/Popcorn", {3, 0, 5});
        EXPECT_TRUE(RunUntil([&] { return !bird.GetIsFlying(); }, 3));
        // Popcorn counts as eaten when it loses its tag. The object itself is still read here,
        // through a plain reference.
        EXPECT_TRUE(RunUntil([&] { return !popcorn.HasTag("popcorn"); }, 15));
    }
}

TEST_P(Species, ACrowIsKnockedDownByWhatIsLargerAndOffItsCarrierByAnything) {
    LoadLevel(R"(
        - {name: Carrier, at: [-5, 3, 5], children: [{use: Creatures/Crow, name: Rider, FallState: {startsFlying: true}}],
           SphereCollider: {radius: 1, isTrigger: true}, BirdHitTrigger: {bird: Rider}}
        - {use: Test/Cube, scale: 3, at: [5, 0, 5]})");
    // An exact height shows that the rider is carried and has not begun to fall.
    EXPECT_EQ(At("Rider").y, 3);
    // The ball appears 0.8 from the carrier's centre, inside the trigger of radius 1.
    Spawn("Test/Ball", {-5.8f, 3, 5});
    EXPECT_TRUE(RunUntil([] { return At("Rider").y < 0.3f; }, 3));

    const Bird& bird = *Spawn("Creatures/Crow", {5, 4.5f, 5}).Get<Bird>();
    RunFor(1);
    ASSERT_TRUE(bird.GetIsFlying());
    // The crow has flown for a second, so the cube is put above its present position and thrown
    // down at it.
    Named("Cube").SetPosition(bird.Owner().Position() + Vector3(0, 1, 0));
    Named<Rigidbody>("Cube").SetVelocity({0, -9, 0});
    // The crow must be stunned and out of the air at the same moment. The stun then has to wear
    // off within 3 seconds.
    EXPECT_TRUE(RunUntil([&] { return bird.stunned && !bird.GetIsFlying(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return !bird.stunned; }, 3));
}

TEST_P(Species, ALaunchedChickenFluttersDownAndFallsSilentWhenSwitchedOff) {
    LoadLevel("- {use: Creatures/Chicken, at: [3, 0.15, 0], FallState: {winOnCollected: false}}");
    const ChickenBehavior& chicken = Named<ChickenBehavior>("Chicken");
    ASSERT_TRUE(Hunt(Named("Chicken")));
    RunFor(1);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return chicken.GetIsFlying(); }));
    RunFor(1.5f);
    // Staying under 3.2 units per second after 1.5 seconds shows that the wings are slowing the
    // fall.
    EXPECT_GT(Named<Rigidbody>("Chicken").Velocity().y, -3.2f);
    EXPECT_NEAR(Named("Wings").LocalScale().x, 1, 0.01f);
    EXPECT_TRUE(Audio::IsPlaying("sfx_chicken_fly_loop"));
    Named("Chicken").SetActive(false);
    EXPECT_FALSE(Audio::IsPlaying("sfx_chicken_fly_loop"));
}

TEST_P(Species, ABatWakesOnlyInALitBeamAndFluttersWithinReach) {
    // The beam surrounds the bat from the start, but its torch is not turned on, so the bat must
    // stay at its height.
    LoadLevel(R"(
        - {use: Creatures/Bat, at: [4, 4, 4]}
        - {name: Torch, Flashlight: {enabled: false}, children: [{name: Beam, layer: Lighting, at: [4, 4, 4], SphereCollider: {radius: 1, isTrigger: true}}]})");
    EXPECT_EQ(At("Bat").y, 4);
    // Switching the beam off and on again makes it meet the bat afresh, this time with the torch
    // lit. The short run in between lets the old contact end.
    Named("Beam").SetActive(false);
    RunFor(0.1f);
    Named<Flashlight>("Torch").turnedOn = true;
    Named("Beam").SetActive(true);
    RunFor(1.2f);
    EXPECT_FALSE(Named<Bat>("Bat").GetIsAsleep());
    EXPECT_GT(At("Bat").y, 1) << "a stone would have landed";
    EXPECT_TRUE(Hunt(Named("Bat"), 30));
}

TEST_P(Species, AFlockKeepsFlyingWithOnePairOfWingsEach) {
    Load("- {use: Creatures/Flock, at: [0, 6, 0]}");
    const std::vector<Ref<TinyBird>> birds = World::FindAll<TinyBird>();
    ASSERT_EQ(birds.size(), 5u);
    float west = 0, east = 0;
    std::set<std::string> shown;
    // Wings and distance are sampled on the first bird throughout the 22 seconds. The set gathers
    // the name of each wing frame seen, so a size of 3 shows that the animation went through three
    // of them.
    Watch(22, [&] {
        west = std::min(west, birds[0]->Owner().Position().x);
        east = std::max(east, birds[0]->Owner().Position().x);
        EXPECT_EQ(std::ranges::count_if(birds[0]->wingFrames, [](auto wings) { return wings->IsActive(); }), 1);
        for (const Ref<SceneObject> wings : birds[0]->wingFrames)
            if (wings->IsActive())
                shown.insert(wings->Name());
    });
    EXPECT_GT(east - west, 15);
    EXPECT_EQ(shown.size(), 3u);
}

TEST_P(Species, ATurtleHidesWhileTheHoleTouchesItAndForAWhileAfter) {
    LoadLevel("- {use: Creatures/Turtle, at: [3, 0.15, 0], AIBehavior: {currentState: Sleep}}", 0.3f);
    SteerTo(At("Turtle"));
    RunFor(3);
    EXPECT_FALSE(Named("limbs").IsActive());
    SteerTo({-3, 0, 0});
    // The limbs must not come out the moment the hole turns away, but 2.5 seconds later they must
    // be showing.
    EXPECT_FALSE(Named("limbs").IsActive());
    RunFor(2.5f);
    EXPECT_TRUE(Named("limbs").IsActive());

    Named<TurtleBehavior>("Turtle").OnStun();
    EXPECT_TRUE(Audio::IsPlaying("Chimes"));
    Named("Turtle").SetActive(false);
    EXPECT_FALSE(Audio::IsPlaying("Chimes"));
}

TEST_P(Species, AFishFlapsOnItsLineUntilItIsSwallowed) {
    LoadLevel(R"(
        - {use: Creatures/Fish, at: [4, 0.15, 2]}
        - {name: Rod, at: [6, 2, 2], LineRenderer: {}, SimpleRope: {startPoint: self, endPoint: Hook},
           FishingHook: {rope: self, target: Fish}, children: [{name: Hook}]})");
    // The fish starts at a height of 0.15, so reaching 0.45 takes a real flap.
    EXPECT_TRUE(RunUntil([] { return At("Fish").y > 0.45f; }, 4));
    EXPECT_LT(Distance(At("Hook"), At("Fish")), 0.15f);
    ASSERT_TRUE(Hunt(Named("Fish")));
    // The hook is a child of the rod with no offset of its own, so an exact match means it went
    // back to its resting place.
    EXPECT_EQ(At("Hook"), At("Rod"));
}

TEST_P(Species, AnAntComesBackWhetherTheCatSlapsItOrTheHoleGetsIt) {
    LoadLevel(R"(
        - {name: Nest, at: [-6, 0.15, 4], ObjectRespawner: {spawnPoint: self, respawnTime: 0.5}}
        - {use: Creatures/Ant, at: [-6, 0.15, 4]}
        - {name: Cake, tag: picnic, at: [3, 0.1, 4]}
        - {use: Creatures/PicnicCat, at: [3, 0, 5], turn: 180})");
    ASSERT_TRUE(RunUntil([] { return !Named("Ant").IsActive(); }, 15));
    // The paw being close to where the ant vanished ties the disappearance to the slap.
    EXPECT_LT(Gap("Paw", "Ant"), 0.5f);
    // The respawn time is 0.5 seconds, so one second is enough.
    ASSERT_TRUE(RunUntil([] { return Named("Ant").IsActive(); }, 1));
    EXPECT_LT(Gap("Ant", "Nest"), 0.2f);

    // The hole now lies on the straight line from the nest at x -6 to the cake at x 3, so the ant
    // walks into it.
    SteerTo({-3, 0, 4});
    ASSERT_TRUE(RunUntil([] { return At("Ant").y < -3; }));
    // The height is checked along with the gap, because the ant has just been below -3.
    EXPECT_TRUE(RunUntil([] { return At("Ant").y > 0 && Gap("Ant", "Nest") < 0.2f; }, 3));
}
