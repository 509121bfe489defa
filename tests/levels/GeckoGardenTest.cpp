/*
 * Small scenes written as text are loaded into a running world, driven by moving the hole,
 * pressing toys or pushing bodies, and then checked as simulated time passes. The first half
 * builds bare test props around the mansion, the kennel, the cat's house and the sprinkler, so
 * that the timing and the error paths of each script can be pinned down. The second half loads the
 * garden's own prefabs and lets the hole lead the dog or press the tee, as in play. Checks build
 * on one another within a test, because each stage starts from the state the last one left. Where
 * a scene should log something, the log is taken and compared.
 */
#include "creatures/Stunnable.h"
#include "levels/garden/CatHouse.h"
#include "levels/garden/MansionManager.h"
#include "levels/garden/RabidDogTrigger.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/camera/CameraManager.h"
#include "support/LevelTest.h"

namespace {

class GeckoGarden : public LevelTest {};

} // namespace

// Two conditions must come in order: every tracked object swallowed, then a flash. The test sends
// a flash too early, swallows the two objects one at a time, and only then lets a real camera stun
// the mansion.
TEST_F(GeckoGarden, TheMansionShowsItsWindowOnceItsThingsHaveFallenAndAFlashFlingsItsTreasures) {
    LoadLevel(R"(
        - {use: Test/Mansion, at: [0, 0, 7], MansionManager: {trackObjects: [Gnome, Urn]}}
        - {use: Test/Cube, name: Gnome, at: [-4, 0, 0]}
        - {use: Test/Cube, name: Urn, at: [4, 0, 0]}
        - {use: Machines/InstantCamera, at: [2.5, 0, 4.5], PolaroidCamera: {stunRange: 8}}
        - {use: Toys/Pressable, name: Tee, at: [4, 0, 4], BoxCollider: {size: 0.6, center: [0, 0.3, 0]},
           ButtonGolfBallLaunch: {ball: InstantCamera, forceDir: [0, 1, 0], forceMult: 9}}
        )");
    MansionManager& mansion = Named<MansionManager>("Mansion");
    const auto windowY = [] { return Named("Mansion/Window").LocalPosition().y; };
    // Calling the stun handler directly skips the camera. The two seconds after it would be enough
    // for a sequence started by mistake to show in the curtain or the window.
    mansion.OnStun();
    RunFor(2);
    EXPECT_EQ(Named("Mansion/Curtain").LocalScale().x, 1) << "a flash before anything fell is ignored";
    EXPECT_EQ(windowY(), 1);

    ASSERT_TRUE(Swallow("Gnome"));
    // One of the two tracked objects is gone, yet the camera must not have moved on. The change to
    // shot 1 below has to come from the second one.
    EXPECT_EQ(RM::cameraManager->GetIndex(), 0);
    ASSERT_TRUE(Swallow("Urn"));
    ASSERT_TRUE(RunUntil([] { return RM::cameraManager->GetIndex() == 1; }, 1));
    // By now both moves must be over: the curtain stretches from 1 to 4 and the window slides up
    // from 1 to 1.8.
    RunFor(1.7f);
    EXPECT_NEAR(Named("Mansion/Curtain").LocalScale().x, 4, 0.01f) << "closed";
    EXPECT_NEAR(windowY(), 1.8f, 0.01f) << "open";
    EXPECT_TRUE(Named<ParticleSystem>("Mansion/Sparkle").IsPlaying());
    EXPECT_FALSE(Named<ParticleSystem>("Mansion/Chimney").IsPlaying());
    // The treasures stay kinematic until the flash, so neither gravity nor the hole's physics can
    // move them early.
    EXPECT_TRUE(Named<Rigidbody>("Safe").isKinematic);

    // The golfer's tee throws the instant camera high, and it flashes at the nearest subject.
    PressAt(At("Tee") + Vector3(0, 0.3f, 0));
    ASSERT_TRUE(RunUntil([] { return Named<Stunnable>("Mansion").GetIsStunned(); }, 3));
    // Being stunned and throwing things out are separate moments, so each has its own wait. The
    // Safe turning dynamic marks the launch, and the checks after it rely on that instant.
    ASSERT_TRUE(RunUntil([] { return !Named<Rigidbody>("Safe").isKinematic; }, 2));
    EXPECT_TRUE(Audio::IsPlaying("Metal Break"));
    EXPECT_NEAR(Named("Mansion/Curtain").LocalScale().x, 1, 0.01f);
    EXPECT_TRUE(Named<ParticleSystem>("Mansion/Chimney").IsPlaying());
    // A short flight is enough to read the launch speed before drag or a landing can change it.
    // The front faces the hole's side of the level, hence a negative z.
    RunFor(0.3f);
    for (const char* treasure : {"Safe", "Vase"}) {
        EXPECT_LT(Named<Rigidbody>(treasure).Velocity().z, -2) << treasure << " flies out of the front";
        EXPECT_FALSE(Named<Rigidbody>(treasure).isKinematic);
    }
    // The window is still on its way down when the treasures leave, so its resting height of 1 is
    // checked only now.
    RunFor(0.5f);
    EXPECT_NEAR(windowY(), 1, 0.01f) << "shut";
}

// Two dogs cross the same trigger, and only the one carrying the rabies particles and named by the
// trigger may set it off. From that moment the test follows the clock: a hop at 0.2 seconds, the
// way out at 4, then the star left loose.
TEST_F(GeckoGarden, ARabidDogRavagesItsHouseAndBurstsOutWithTheStar) {
    LoadLevel(R"(
        - name: Kennel
          at: [4, 0, 3]
          BoxCollider: {size: 2, center: [0, 1, 0], isTrigger: true}
          RabidDogTrigger: {dog: Rex, house: Shack, window: Shack/Window, star: Star, glassParticles: Shards}
        - name: Shack
          at: [4, 0, 3]
          model: test_shed
          scale: 0.5
          BoxCollider: {size: [3, 2.2, 2.6], center: [0, 1.1, 0]}
          Rigidbody: {mass: 20}
          children: [{name: Window, at: [0, 1.5, -2]}]
        - {use: Test/Ball, name: Star, tag: star, at: [4, 0.3, 3], FallState: {freezeUntilCamera: 9}}
        - {name: Shards, at: [4, 1, 2], ParticleSystem: {playOnEnable: false, rate: 30}}
        - {use: Creatures/Dog, name: Calm, at: [1, 0, 3], AIBehavior: {currentState: Sleep}, Chase: {}}
        - use: Creatures/Dog
          name: Rex
          at: [1, 0, 4]
          AIBehavior: {currentState: Sleep}
          Chase: {}
          children: [{name: Particle Rabies, ParticleSystem: {rate: 10}}]
        )");
    const RabidDogTrigger& kennel = Named<RabidDogTrigger>("Kennel");
    // The trigger reaches from x 3 to 5. Starting at x 1 with a push of 5 along x, the dog gets
    // there well within the wait.
    Named<Rigidbody>("Calm").AddForce({5, 0, 0}, ForceMode::VelocityChange);
    RunFor(1.5f);
    EXPECT_FALSE(kennel.houseHasBeenRavaged) << "a dog without rabies only walks through";

    // Rex starts at z 4, on the very edge of the trigger, which covers z 2 to 4. The sideways push
    // of -1 brings him to about z 3.6 by the time he reaches x 3.
    Named<Rigidbody>("Rex").AddForce({5, 0, -1}, ForceMode::VelocityChange);
    ASSERT_TRUE(RunUntil([&] { return kennel.houseHasBeenRavaged; }, 2));
    // Both later timings are measured from this frame, so it must be read before anything else
    // runs.
    const float ravaged = Time::Now();
    // The dog is hidden by being moved far below the ground rather than by being switched off.
    // That depth could pass for a fall into the hole, which the last checks rule out.
    EXPECT_LT(At("Rex").y, -50) << "out of sight";
    ASSERT_TRUE(RunUntil([] { return Named<Rigidbody>("Shack").Velocity().y > 0.3f; }, 0.5f));
    EXPECT_NEAR(Time::Now() - ravaged, 0.2f, 0.05f) << "the first hop";

    // Any height above -10 means he has been brought back, since he was below -50 while hidden.
    ASSERT_TRUE(RunUntil([] { return At("Rex").y > -10; }, 5));
    EXPECT_NEAR(Time::Now() - ravaged, 4, 0.05f);
    // The shed is scaled by half, so the window's local offset of 1.5 up and -2 in z puts it at
    // about (4, 0.75, 2). Dog and star must both appear there, not at the shed's own origin.
    EXPECT_LT(Distance(At("Rex"), Named("Shack/Window").Position()), 1);
    EXPECT_LT(Distance(At("Star"), Named("Shack/Window").Position()), 1);
    EXPECT_TRUE(Named<ParticleSystem>("Shards").IsPlaying());
    // The trigger's object is gone once its work is done, so the reference taken to it at the top
    // must not be used from here on.
    EXPECT_FALSE(World::Find("Kennel"));
    RunFor(2);
    EXPECT_FALSE(Named<FallState>("Rex").GetInHole()) << "hiding did not count as swallowed";
    EXPECT_FALSE(Named<Rigidbody>("Star").isKinematic);
}

// A missing star is reported twice: as a warning when the level loads, and as an error when the
// moment comes to throw it. Neither may stop the dog from getting out.
TEST_F(GeckoGarden, AHouseWithoutAStarSaysSoAndStillLetsTheDogOut) {
    LoadLevel(R"(
        - {name: Kennel, BoxCollider: {isTrigger: true},
           RabidDogTrigger: {dog: Rex, house: Shack, window: Shack/Window, glassParticles: Shards}}
        - {name: Shards, ParticleSystem: {playOnEnable: false}}
        - {name: Shack, at: [4, 0, 3], BoxCollider: {size: 2, center: [0, 1, 0]}, Rigidbody: {mass: 20},
           children: [{name: Window, at: [0, 1.5, -2]}]}
        - {use: Creatures/Dog, name: Rex, at: [1, 0, 4], AIBehavior: {currentState: Sleep}, Chase: {}}
        )");
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("needs to have a star")));
    // Starting the routine by hand means the dog needs neither rabies nor a walk to the trigger.
    Named<RabidDogTrigger>("Kennel").StartRavagingHouse();
    // The dog comes out 4 seconds after the start, so this stops just past that moment.
    RunFor(4.1f);
    // Exactly one error is allowed here, while the warnings above may include others.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no star to throw out")));
    // The margin is wider than in the test before, because he may already have moved a little
    // since coming out.
    EXPECT_LT(Distance(At("Rex"), Named("Shack/Window").Position()), 1.5f);
    EXPECT_FALSE(World::Find("Kennel"));
}

TEST_F(GeckoGarden, ATreasureSwallowedBeforeTheFlashIsSkippedAndTheRestAreFlung) {
    LoadLevel("- {use: Test/Mansion, at: [0, 0, 7]}");
    RunFor(1); // Nothing to wait for: the curtain closes at once.
    // Immediate destruction matters: the object has to be gone already when the flash handler runs
    // on the next line.
    Named("Safe").DestroyImmediately();
    // With nothing to track, the mansion is ready after its opening second. A flash sent before
    // that wait could be ignored as too early.
    Named<MansionManager>("Mansion").OnStun();
    ASSERT_TRUE(RunUntil([] { return !Named<Rigidbody>("Vase").isKinematic; }, 2));
    // The error counts what is missing, so one destroyed treasure out of the set gives a 1, and it
    // is logged once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("1 of its objects to launch are missing")));
    RunFor(0.3f);
    EXPECT_LT(Named<Rigidbody>("Vase").Velocity().z, -2);
}

// Both the tag and the speed decide. The cat is the fastest of the three at 3, or 9 when squared,
// and still breaks nothing.
TEST_F(GeckoGarden, TheCatsGlassBreaksOnlyForADogThatComesFastEnough) {
    struct Case {
        const char* tag;
        float speed;
        bool breaks;
    };
    // The threshold is of the squared speed: 1.6 squared is over 2, and 1.2 squared is under.
    for (const Case& run : {Case{"dog", 1.2f, false}, Case{"cat", 3, false}, Case{"dog", 1.6f, true}}) {
        // A fresh level for each case keeps a pane broken in one run from deciding the next. The
        // doubled braces are literal ones for the formatter; the single pair takes the tag.
        LoadLevel(fmt::format(R"(
            - {{name: Conservatory, at: [3, 1, 3], BoxCollider: {{size: 1, isTrigger: true}},
               CatHouse: {{glassPane: Pane, glassBreakVelocityThreshold: 2}}, children: [{{name: Pane}}]}}
            - {{use: Test/Ball, tag: {}, at: [0, 1, 3], Rigidbody: {{useGravity: false}}}}
            )",
                              run.tag));
        Named<Rigidbody>("Ball").SetVelocity({run.speed, 0, 0});
        // The trigger ends at x 3.5. Even the slowest ball, at 1.2 for 3.5 seconds, gets to about
        // 4.2, so an unbroken pane cannot be explained by a ball that never arrived.
        RunFor(3.5f);
        EXPECT_GT(At("Ball").x, 3.5f) << "it went through";
        EXPECT_EQ(Named<CatHouse>("Conservatory").glassIsBroken, run.breaks) << run.tag << " at " << run.speed;
        // The pane is hidden when it breaks, so its active state must be the opposite of the
        // expected result.
        EXPECT_NE(Named("Pane").IsActive(), run.breaks);
    }
}

// Two plants differ only in where they stand, which makes the dry one the control for the watered
// one.
TEST_F(GeckoGarden, TheTapsSprinklerRaisesTheTomatoesInItsSprayAndDropsThemForTheHole) {
    LoadLevel(R"(
        - {name: Tap, use: GeckoGarden/Tap, at: [-4, 0, 2], turn: 90}
        - {name: Watered, use: Water/Plant, at: [0, 0, 2], FallState: {freezeUntilCamera: 1}}
        - {name: Dry, use: Water/Plant, at: [0, 0, 7], FallState: {freezeUntilCamera: 1}}
        )");
    const auto stem = [](std::string_view plant) { return Named(std::string(plant) + "/Stem").Position().y; };
    // A fruit that drops leaves its plant.
    const SceneObject& left = Named("Watered/Stem/Fruit/Left");
    // Holding the objects themselves lets the later checks find them; their paths under the stem
    // stop working once they drop.
    const SceneObject& right = Named("Watered/Stem/Fruit/Right");
    EXPECT_EQ(stem("Watered"), 0);
    PressAt(At("Tap/Post") + Vector3(0, 0.6f, 0));
    EXPECT_TRUE(Named<ParticleSystem>("Tap/Spray").IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return stem("Watered") > 0.8f; }, 2));
    // The stem has to rise first. Fruit is released only after that, shown by its body no longer
    // being kinematic.
    ASSERT_TRUE(RunUntil([&] { return !left.Get<Rigidbody>()->isKinematic; }, 3));
    RunFor(1.5f);
    EXPECT_EQ(stem("Dry"), 0) << "outside the spray";
    EXPECT_TRUE(Named<Rigidbody>("Dry/Stem/Fruit/Left").isKinematic);
    for (const SceneObject* fruit : {&left, &right})
        EXPECT_LT(fruit->Position().y, 0.5f) << fruit->Name();
    // Landing is not enough: a dropped fruit must also fit the hole and fall in.
    EXPECT_TRUE(Swallow("Front"));
}

TEST_F(GeckoGarden, APlanterWhoseTomatoesArePickedIsTheYardsLastRung) {
    for (const auto& [holeScale, fits] : {std::pair{0.6f, false}, {1.65f, true}}) {
        // The second argument sets the hole's size. At 0.6 the planter must stay out and at 1.65
        // it must go in, so its required size lies between the two.
        LoadLevel("- {name: Vine, use: Water/Plant, at: [0, 0, 3]}", holeScale);
        EXPECT_EQ(Swallow("Vine"), fits) << "a hole of size " << holeScale;
    }
}

/// The kennel with the star buried under it, and the doorstep that sends Rex in.
constexpr std::string_view KENNEL_YARD = R"(
        - {name: Kennel, use: GeckoGarden/Kennel, at: [-4, 0, 5]}
        - {name: Star, use: GeckoGarden/Star, at: [-4, -2.5, 5]}
        - name: Doorstep
          at: [-4, 0, 3]
          BoxCollider: {size: [3.4, 2.4, 2.6], center: [0, 1.2, 0], isTrigger: true}
          RabidDogTrigger: {dog: Rex, house: Kennel, window: Kennel/Window, star: Star, glassParticles: Chips}
        - {name: Chips, at: [-4, 1, 6], ParticleSystem: {playOnEnable: false, rate: 20}}
        )";

// Nothing here pushes the dog or starts the routine directly. The hole is the bait, and the dog
// has to walk into the doorstep trigger on his own.
TEST_F(GeckoGarden, TheRabidDogFollowsTheHoleToItsKennelAndClimbsOutOfTheBackWithTheStar) {
    LoadLevel(R"(
        - {name: Rex, use: GeckoGarden/RabidDog, at: [4, 0.6, 3], turn: 200})" +
              std::string(KENNEL_YARD));
    EXPECT_TRUE(Named<ParticleSystem>("Rex/Particle Rabies").IsPlaying());
    // The trigger begins at z 1.7, so the hole waits at 1.5, just in front of the door, and the
    // dog crosses the trigger while closing in.
    SteerTo({-4, 0, 1.5f}, 1);
    // The doorstep removes itself when the dog breaks out, so its absence marks the end of the
    // whole routine. The limit has to cover the walk of about 8 units as well as the 4 seconds
    // inside.
    ASSERT_TRUE(RunUntil([] { return !World::Find("Doorstep"); }, 14))
        << "the dog came to the door, and broke out again";
    EXPECT_GT(Named("Rex").Position().y, 0) << "out of the back window";
    // The star was buried at z 5, 2.5 below ground. Being past 5.5 shows that it left through the
    // back.
    EXPECT_GT(At("Star").z, 5.5f);
    RunFor(1.5f);
    EXPECT_FALSE(Named<Rigidbody>("Star").isKinematic);
    EXPECT_LT(At("Star").y, 0.6f) << "it fell to the lawn";
    // The hole is still at the front door, so a star that lands behind the kennel must be left for
    // the player to collect.
    EXPECT_FALSE(Named<FallState>("Star").GetInHole());
}

TEST_F(GeckoGarden, PennywortsHouseDrawsItsCurtainAndTheGolfMatsCameraMakesItThrowOutItsFurniture) {
    LoadLevel(R"(
        - name: House
          use: GeckoGarden/Mansion
          at: [0, 0, 10]
          FallState: {freezeUntilCamera: 9}
          MansionManager: {trackObjects: [Lion], objectsToLaunch: [Left, Right]}
        - {name: Left, use: GeckoGarden/Lamp, at: [-1, 3.9, 7.9], FallState: {freezeUntilCamera: 99}}
        - {name: Right, use: GeckoGarden/Lamp, at: [1, 3.9, 7.9], FallState: {freezeUntilCamera: 99}}
        - {name: Lion, use: Test/Cube, at: [-3, 0, 1]}
        - {name: Golf, use: GeckoGarden/DrivingMat, at: [3, 0, 3]}
        )");
    const auto curtain = [] { return Named("House/Curtain").LocalScale().x; };
    // Only the lion is tracked, so swallowing it alone has to draw the curtain. The lamps are held
    // by a camera shot that never comes and wait for the launch.
    ASSERT_TRUE(Swallow("Lion"));
    ASSERT_TRUE(RunUntil([&] { return curtain() > 6.3f; }, 2)) << "drawn";
    RunFor(1);
    EXPECT_GT(Named("House/Window").LocalPosition().y, 5.3f) << "open";

    // Pressing the tee throws the mat's camera up, and the flash it takes is what stuns the house.
    PressAt(At("Golf/Tee") + Vector3(0, 0.5f, 0));
    ASSERT_TRUE(RunUntil([] { return Named<Stunnable>("House").GetIsStunned(); }, 2)) << "photographed from the tee";
    ASSERT_TRUE(RunUntil([] { return !Named<Rigidbody>("Left").isKinematic; }, 2));
    EXPECT_NEAR(curtain(), 1, 0.01f);
    RunFor(0.2f);
    for (const char* lamp : {"Left", "Right"})
        EXPECT_LT(Named<Rigidbody>(lamp).Velocity().z, -2) << lamp << " flies out of the front";
    // The lamps start at z 7.9. Coming to rest below 6 shows that the throw carries them clear of
    // the house, not just out of the window.
    RunFor(3);
    for (const char* lamp : {"Left", "Right"})
        EXPECT_LT(At(lamp).z, 6) << lamp << " lands on the lawn, where the hole can reach it";
}

TEST_F(GeckoGarden, TheRabidDogFollowingTheHoleCrashesThroughTheCatsGlass) {
    LoadLevel(R"(
        - {name: Rex, use: GeckoGarden/RabidDog, at: [-5, 0.6, 3], turn: 90}
        - {name: Conservatory, use: GeckoGarden/CatHouse, at: [0, 0, 3], FallState: {freezeUntilCamera: 9}}
        )");
    EXPECT_TRUE(Named("Conservatory/Door/Pane").IsActive());
    // The dog starts at x -5 and the glass stands at x 0, so a hole at x 4 draws him straight
    // through it.
    SteerTo({4, 0, 3}, 1);
    ASSERT_TRUE(RunUntil([] { return Named<CatHouse>("Conservatory/Door").glassIsBroken; }, 10));
    EXPECT_FALSE(Named("Conservatory/Door/Pane").IsActive());
}

// The trigger names the kennel and its window, and both are gone before the dog arrives. The
// routine must cope with that, log no error and still release the star.
TEST_F(GeckoGarden, AKennelSwallowedBeforeTheDogCameStillGivesUpItsStarToTheHole) {
    LoadLevel(R"(
        - {name: Rex, use: GeckoGarden/RabidDog, at: [5, 0.6, 3], turn: 200})" +
                  std::string(KENNEL_YARD),
              2.6f);
    ASSERT_TRUE(Swallow("Kennel"));
    SteerTo({-4, 0, 1.5f}, 1);
    // The hole waits where the star will appear, so after the doorstep is gone the star needs only
    // a moment to fall in.
    ASSERT_TRUE(RunUntil([] { return !World::Find("Doorstep"); }, 14));
    EXPECT_TRUE(RunUntil([] { return Named<FallState>("Star").GetInHole(); }, 3))
        << "it comes out where the window went";
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(GeckoGarden, TheRabidDogIsTooBigForTheHoleUntilTheYardIsDone) {
    // The hole is at most this size before the star is out, and the star needs the dog.
    LoadLevel("- {name: Rex, use: GeckoGarden/RabidDog, at: [3, 0.6, 3], turn: 200}", 1.9f);
    // The dog moves between passes, so his position is read again each time. Several tries keep
    // one near miss from passing as proof that he does not fit.
    for (int pass = 0; pass < 6; ++pass)
        SteerTo(At("Rex"), 0.6f);
    EXPECT_FALSE(Named<FallState>("Rex").GetInHole());
}
