/*
 * Tests the dark house piece by piece: the flashlight and its battery, the fridge, the cat that
 * flees the light, the blinds, and the smells a developer can sniff out. The light ties most of
 * them together: the fridge opens only to a dark hole, the cat is scared on only by a lit one, and
 * a lit hole near the sofa starts the fall of the bulb. Tests reach a given stage either by
 * playing, as by swallowing the battery, or by calling the piece directly. Each stage depends on
 * what the earlier steps left on or off.
 */
#include "core/Globals.h"
#include "core/Layer.h"
#include "core/debug/DebugControls.h"
#include "creatures/ai/AIBehavior.h"
#include "interface/hud/HUDCameraSwapButton.h"
#include "levels/darkhouse/DarknessCat.h"
#include "levels/darkhouse/DrawBlinds.h"
#include "levels/darkhouse/Flashlight.h"
#include "levels/darkhouse/FridgeBehavior.h"
#include "levels/darkhouse/SmellManager.h"
#include "levels/darkhouse/SmellTrigger.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cameraControls/ButtonCameraSwap.h"
#include "props/cords/Drawstring.h"
#include "support/TwoRateLevelTest.h"

namespace {

class DarkHouse : public TwoRateLevelTest {
protected:
    // Goes through the shared flashlight pointer without a check, so it may be used only once a
    // level with a flashlight is loaded.
    static Flashlight& Light() { return *RM::flashlight; }
    static bool Shines() { return Named<Renderer>("Cone").IsEnabled(); }
    /// The sniff's key, held or let go.
    static void HoldSniff(bool held) { Input::Send(InputEvent::Key(KeyCode::B, held)); }
    /// From here on the build is a developer's, in which the sniff works, without the debug text over the picture.
    static void BecomeADeveloper() {
        // Needs a loaded level, as the debug controls are looked up in the world. The switch holds
        // for the rest of the test, so checks on a shipping build must come before it.
        World::Find<DebugControls>()->showDebugTxt = false;
        Globals::shipping = false;
        Globals::debugMode = true;
    }
};
AT_BOTH_RATES(DarkHouse);

constexpr std::string_view TORCH = R"(
    - {use: DarkHouse/Light}
    - {use: Test/Cube, name: Torch, tag: flashlight, at: [2, 0, 0]}
    )";

} // namespace

TEST_P(DarkHouse, ATimedBatteryRunsOutAndComesBackAtItsPointToBeSwallowedAgain) {
    LoadLevel(TORCH);
    Light().usesTimer = true;
    EXPECT_FALSE(Named("Battery").IsActive()) << "hidden until the light first goes out";
    EXPECT_FALSE(Shines());

    ASSERT_TRUE(Swallow("Torch"));
    // Gives the cone a frame to follow the hole before its position is compared.
    RunFrames();
    EXPECT_TRUE(Light().turnedOn);
    EXPECT_TRUE(Shines());
    EXPECT_LT(Distance(At("Cone"), RM::holePos + Vector3(0, 0.5f, 0)), 0.01f) << "it rides above the hole";
    const float size = RM::holeScale->GetScale();

    // A full battery lasts 6 s, so 7 s is enough to see it run out.
    ASSERT_TRUE(RunUntil([] { return !Light().turnedOn; }, 7));
    EXPECT_TRUE(Audio::IsPlaying("Click"));
    EXPECT_FALSE(Shines());
    // The return is due 2.2 s after the light goes out: still hidden at 2 s, it must be there by
    // 2.5.
    RunFor(2);
    EXPECT_FALSE(Named("Battery").IsActive());
    ASSERT_TRUE(RunUntil([] { return Named("Battery").IsActive(); }, 0.5f)) << "2.2 s after the light went out";
    RunFor(1);
    EXPECT_LT(Distance(At("Battery"), At("Spare")), 0.6f) << "it rests where it came back";
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), size);

    ASSERT_TRUE(Swallow("Battery"));
    EXPECT_TRUE(RunUntil([] { return Light().turnedOn; }, 1));
    // More than 5 of the full 6 s are left, so the swallowed battery restarted the time and did
    // not just add a little.
    EXPECT_GT(Light().timeLeft, 5);
}

TEST_P(DarkHouse, AnUntimedBatterySettlesAtThreeQuartersAndANewOneRestartsTheFullTime) {
    LoadLevel(TORCH);
    ASSERT_TRUE(Swallow("Torch"));
    RunFrames();
    // After 1.5 s of the 6, 4.5 s are left, which is three quarters. Without the timer the charge
    // stops falling there, so 8 s more must leave it unchanged.
    RunFor(1.5f);
    EXPECT_NEAR(Light().timeLeft, 4.5f, 0.02f);
    RunFor(8);
    EXPECT_TRUE(Light().turnedOn);
    EXPECT_FLOAT_EQ(Light().timeLeft, 4.5f);
    EXPECT_NEAR(Light().lightMat->GetColor().r, 0.75f, 0.01f) << "the curve's strength at three quarters";
    Light().OnCollectBattery();
    EXPECT_FLOAT_EQ(Light().timeLeft, 6);
}

// Before, the battery by the window was spent for good with the timer on, and the cat could not be reached in the dark.
TEST_P(DarkHouse, OnceTheBlindsAreOpenTheBatteryComesBackByTheWindowUntilTheCatBringsTheBulbDown) {
    LoadLevel(TORCH);
    Light().usesTimer = true;
    // Turns off the ordinary respawn before the final battery is asked for, so the returns seen
    // below belong to the one by the window.
    Light().DisableBatteryRespawning();
    Light().SpawnFinalBattery();
    RunFor(0.5f);
    EXPECT_LT(Distance(At("Battery"), At("Sill")), 0.6f);

    // A second round shows that the battery comes back after it has already come back once, and
    // not just after its first use.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Swallow("Battery")) << round;
        ASSERT_TRUE(RunUntil([] { return Light().turnedOn; }, 1));
        ASSERT_TRUE(RunUntil([] { return !Light().turnedOn; }, 7));
        // Longer than the 2.2 s respawn delay, so the battery has returned and had a moment to
        // settle.
        RunFor(2.5f);
        EXPECT_LT(Distance(At("Battery"), At("Sill")), 0.6f) << round;
    }
    ASSERT_TRUE(Swallow("Battery"));
    // Unlike running out, being turned off this way leads to no return: after 3 s, longer than the
    // delay, the swallowed battery is still far below the floor.
    Light().TurnOff();
    RunFor(3);
    EXPECT_FALSE(Light().turnedOn);
    EXPECT_LT(At("Battery").y, -7) << "the knock-off ends it";
}

TEST_P(DarkHouse, TheFridgeComesOnOnceItsThingsAreDownWakesTheCatAndOpensToTheDarkHoleOnly) {
    // The milk is placed by hand at exactly -3, the limit itself, while the cheese is really
    // swallowed. The fridge needs both below the limit, so the milk alone holds it back until it
    // is moved to -3.01.
    LoadLevel(R"(
        - {use: DarkHouse/Light}
        - {use: DarkHouse/Cat}
        - {use: DarkHouse/Fridge, at: [4, 0, 2], FridgeBehavior: {mustFallBeforeEnabled: [Milk, Cheese]}}
        - {use: Test/Cube, name: Cheese, at: [-3, 0, 0]}
        - {name: Milk, at: [0, -3, 9]}
        )");
    const FridgeBehavior& fridge = Named<FridgeBehavior>("Fridge");
    ASSERT_TRUE(Swallow("Cheese"));
    RunFor(1);
    EXPECT_FALSE(fridge.turnedOn) << "exactly -3 is not below it";
    EXPECT_TRUE(Named<DarknessCat>("Cat").hidden);

    Named("Milk").SetPosition({0, -3.01f, 9});
    RunFrames();
    EXPECT_TRUE(fridge.turnedOn);
    EXPECT_TRUE(Audio::IsPlaying("Click"));
    EXPECT_FALSE(Named<DarknessCat>("Cat").hidden);

    // About 1.4 from the fridge on the floor plan. The hole then stays put while the light is
    // switched on, so the light alone accounts for the door closing.
    SteerTo({3, 0, 1});
    RunFor(1.5f);
    EXPECT_EQ(fridge.targetRot, 100);
    EXPECT_NEAR(Named("Door").LocalEulerAngles().y, 100, 1) << "open in the dark";
    EXPECT_TRUE(fridge.playedCue);
    EXPECT_GT(fridge.lightPaneMask.timer, 0);

    // Lights the hole without swallowing anything, which keeps its place and size as they were.
    Light().OnCollectBattery();
    RunFrames();
    EXPECT_EQ(fridge.targetRot, 0);
    EXPECT_TRUE(Audio::IsPlaying("Squeek"));
    EXPECT_FALSE(fridge.playedCue) << "re-armed by the light";
    RunFor(2);
    EXPECT_NEAR(Named("Door").LocalEulerAngles().y, 0, 1);
}

TEST_P(DarkHouse, TheCatIsScaredOnFromSpotToSpotByTheLightAndRevealedOnceEverySpotIsDone) {
    // The torch text ends in a line of four spaces, so the appended entry lines up with the
    // entries above it. Changing the indentation there would break this list.
    LoadLevel(std::string(TORCH) + "- {use: DarkHouse/Cat}");
    DarknessCat& cat = Named<DarknessCat>("Cat");
    RunFor(1);
    EXPECT_FALSE(Named("Puss").IsActive()) << "not before the fridge wakes it";
    cat.UnHide();
    ASSERT_TRUE(Swallow("Torch"));
    EXPECT_EQ(cat.index, 0);
    EXPECT_TRUE(Named("Puss").IsActive());
    EXPECT_LT(Distance(At("Puss"), At("SpotA")), 0.01f);

    // Noted before the scare, as the can is measured by how far it has moved from here.
    const Vector3 can = At("Can");
    SteerTo({-3, 0, 2.6f});
    ASSERT_TRUE(RunUntil([&] { return cat.scaredOnSpots[0]; }, 1.5f));
    EXPECT_TRUE(Audio::IsPlaying("Fox"));
    EXPECT_FALSE(Light().turnedOn) << "the scare kills the light";
    RunFor(0.5f);
    EXPECT_GT(At("Can").z, can.z + 0.3f) << "thrown away from the spot";
    // Both conditions are needed, as the cat is out of sight between two spots and its index alone
    // does not show that it has arrived.
    ASSERT_TRUE(RunUntil([&] { return cat.index == 1 && Named("Puss").IsActive(); }, 2.5f));
    EXPECT_LT(Distance(At("Puss"), At("SpotB")), 0.01f);

    // In the dark it only flashes, and comes back to the one spot that is left.
    SteerTo({3, 0, 2.6f});
    // The first scare put the light out, so this approach is made in the dark: the cat reacts, but
    // the spot must not count as done.
    ASSERT_TRUE(RunUntil([&] { return cat.isAnimating; }, 1.5f));
    EXPECT_FALSE(cat.scaredOnSpots[1]);
    ASSERT_TRUE(RunUntil([&] { return !cat.isAnimating && Named("Puss").IsActive(); }, 3));
    EXPECT_EQ(cat.index, 1);

    // The battery is back by now from the scare that killed the light, so the second spot can be
    // approached lit and completed.
    ASSERT_TRUE(Swallow("Battery"));
    ASSERT_TRUE(Light().turnedOn);
    SteerTo({3, 0, 2.6f});
    ASSERT_TRUE(RunUntil([&] { return cat.isRevealed; }, 4));
    EXPECT_TRUE(cat.scaredOnSpots[1]);
    EXPECT_FALSE(Named("Puss").IsActive()) << "it waits unseen until the blinds are open";
    EXPECT_LT(Distance(At("Puss"), At("Sofa")), 0.01f);
}

TEST_P(DarkHouse, PastTheirSizeTheBlindsUnlockAndOncePulledTheLitHoleSendsTheCatForTheBulbOnce) {
    LoadLevel(R"(
        - {use: DarkHouse/Light}
        - {use: DarkHouse/Cat}
        - {use: DarkHouse/Blinds}
        - {use: DarkHouse/Fridge, at: [-5, 0, 6]}
        )");
    DarknessCat& cat = Named<DarknessCat>("Cat");
    const DrawBlinds& blinds = Named<DrawBlinds>("Blinds");
    cat.UnHide();
    RunFor(1);
    // While locked, the cord's reach grows with the hole: 0 at the starting size and 2.3 * 0.1 /
    // 1.1, about 0.209, after the first step up. The second step goes past the limit and unlocks
    // the blinds.
    EXPECT_FLOAT_EQ(Named<Drawstring>("Cord").disabledMaxY, 0) << "taut while the hole is as it started";
    EXPECT_EQ(Named<Drawstring>("Cord").GetState(), DrawstringState::Disabled);
    RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, 0.2f);
    RunFrames();
    EXPECT_NEAR(Named<Drawstring>("Cord").disabledMaxY, 2.3f * 0.1f / 1.1f, 0.001f);
    EXPECT_FALSE(blinds.unlocked);

    RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, 0.2f);
    RunFrames();
    EXPECT_TRUE(blinds.unlocked) << "past 1.1";
    EXPECT_TRUE(cat.isRevealed) << "though no spot was scared";
    // The cord must leave its disabled state before it can be pulled, so the hole goes to the
    // handle only after this.
    ASSERT_TRUE(RunUntil([] { return Named<Drawstring>("Cord").GetState() == DrawstringState::Idle; }, 1));

    SteerTo(At("Cord/Handle"));
    ASSERT_TRUE(RunUntil([&] { return blinds.isOpen; }, 3));
    EXPECT_TRUE(Named<FridgeBehavior>("Fridge").disabled);
    EXPECT_TRUE(Audio::IsPlaying("Blinds Open"));
    EXPECT_TRUE(Named("Raised").IsActive()) << "the scene sees them go up";
    EXPECT_GT(blinds.lightShaftMask.timer, 0);
    RunFor(1);
    EXPECT_TRUE(Named("Puss").IsActive()) << "shown once the blinds are open";
    EXPECT_FALSE(cat.knockedOff) << "not in the dark";
    EXPECT_LT(Distance(At("Battery"), At("Sill")), 0.6f);

    ASSERT_TRUE(Swallow("Battery"));
    ASSERT_TRUE(Light().turnedOn);
    // Being lit is not enough. The knock needs light and nearness together, so it starts only
    // after the move that follows.
    EXPECT_FALSE(cat.knockedOff) << "too far from the sofa";
    SteerTo({0, 0, 3});
    ASSERT_TRUE(cat.knockedOff);
    EXPECT_FALSE(Named("Collar").Parent()) << "knocked away";
    EXPECT_FALSE(Named<Rigidbody>("Collar").isKinematic);
    ASSERT_TRUE(RunUntil([&] { return cat.lightbulbMask.isLit; }, 2));
    EXPECT_LT(Distance(At("Puss"), At("Hang")), 0.05f) << "hanging from the bulb";
    // Checks the place again half a second later, because passing through the hanging point would
    // satisfy the first check as well.
    RunFor(0.5f);
    EXPECT_LT(Distance(At("Puss"), At("Hang")), 0.05f) << "held by it";
    EXPECT_TRUE(Named<ParticleSystem>("Sparks").IsPlaying());
    EXPECT_FALSE(Light().turnedOn);
    // With the respawn off, no new battery can relight the hole after the cat has brought the bulb
    // down.
    EXPECT_FALSE(Light().allowBatteryRespawn);
    ASSERT_TRUE(RunUntil([] { return RM::cameraManager->GetIndex() == 1; }, 3.5f));
    EXPECT_TRUE(Audio::IsPlaying("Metal Break"));
    RunFor(1);
    EXPECT_TRUE(Named<AIBehavior>("Puss").IsEnabled());
    EXPECT_EQ(Named<AIBehavior>("Puss").currentState, State::Wander);
    EXPECT_EQ(Named("Puss").Layer(), Layer::Default);

    // Relights the hole by hand, since the battery no longer returns, and steers it again. A
    // second run would move the camera on from index 1.
    Light().OnCollectBattery();
    SteerTo({0, 0, 5});
    RunFor(4);
    EXPECT_EQ(RM::cameraManager->GetIndex(), 1) << "it runs once";
}

TEST_P(DarkHouse, ADevelopersLongSniffBelowASmellOffersItsCameraAndTheHoleReturnsToItsSizeOnRelease) {
    LoadLevel("- {use: DarkHouse/Nose}\n- {use: DarkHouse/Whiff, SmellTrigger: {cam: Wide}}");
    const SmellManager& nose = Named<SmellManager>("Nose");
    const Ref<SmellTrigger> whiff = Named<SmellTrigger>("Whiff");
    const auto haze = [&] { return whiff->particleMat->GetColor().a; };
    RunFrames();
    // The haze fades in a straight line with distance: (5 - d) / 4 is 0 at a distance of 5 and
    // would be 1 at a distance of 1, so at 3 it is 0.5.
    EXPECT_NEAR(haze(), (5 - Distance(At("Whiff"), RM::holePos)) / 4, 0.001f) << "in every build";
    EXPECT_GT(haze(), 0.1f);
    HoldSniff(true);
    RunFor(1);
    EXPECT_FALSE(nose.isSmelling) << "a shipping build does not sniff";
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1);
    // Lets go of the key before the build changes, so that the developer's sniff starts from a
    // fresh press.
    HoldSniff(false);
    RunFrames();

    BecomeADeveloper();
    HoldSniff(true);
    RunFrames();
    EXPECT_TRUE(nose.isSmelling);
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 0.5f);
    EXPECT_TRUE(Named("Breeze").IsActive());
    EXPECT_TRUE(Audio::IsPlaying("Smell"));
    ASSERT_TRUE(RunUntil([&] { return !whiff->Owner().IsActive(); }, 0.6f)) << "smelled, and gone";
    EXPECT_TRUE(RM::hudCameraSwap->buttonBg->IsActive());
    EXPECT_EQ(RM::hudCameraSwap->button->Get<ButtonCameraSwap>()->goalCam, Ref(Named<Camera>("Wide")));
    EXPECT_TRUE(Audio::IsPlaying("Holy")) << "turned to the smell's view";

    // Together with the time already spent smelling, this passes the 2 s limit while the key is
    // still down. The sniff and the breeze stop, but the hole's size waits for the release.
    RunFor(1.6f);
    EXPECT_FALSE(Named<ParticleSystem>("Sniff").IsPlaying()) << "2 s is the longest sniff";
    EXPECT_FALSE(Named("Breeze").IsActive());
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 0.5f) << "still small while the key is held";
    HoldSniff(false);
    RunFrames();
    EXPECT_FLOAT_EQ(RM::holeScale->GetScale(), 1);
    EXPECT_FALSE(nose.isSmelling);
}

TEST_P(DarkHouse, InTheHouseTheSmellByThePianoShowsAsTheHoleNearsAndOffersItsViewToADevelopersSniffAlone) {
    LoadScene("scn_abandoned_house");
    // The place's card waits for a press anywhere.
    ASSERT_TRUE(RunUntil(
        [this] {
            Click(MouseButton::Left);
            return RM::levelSettings->GetIsPlaying();
        },
        10));
    AwaitOpenHole();
    const Ref<SmellTrigger> whiff = Named<SmellTrigger>("Whiff");
    const auto haze = [&] { return whiff->particleMat->GetColor().a; };
    RunFrames();
    EXPECT_EQ(haze(), 0) << "from where the hole opens";
    // Steers along the floor to the point right below the smell, as its own height is not one for
    // the hole.
    SteerTo(WithY(At("Whiff"), 0));
    EXPECT_GT(haze(), 0.2f) << "in every build";
    HoldSniff(true);
    RunFor(1);
    EXPECT_TRUE(whiff->Owner().IsActive()) << "a shipping build does not sniff";
    HoldSniff(false);
    RunFrames();

    BecomeADeveloper();
    HoldSniff(true);
    // The smell goes out of play once it has been smelled long enough, so its owner turning
    // inactive is the sign of success.
    ASSERT_TRUE(RunUntil([&] { return !whiff->Owner().IsActive(); }, 1));
    EXPECT_EQ(RM::hudCameraSwap->button->Get<ButtonCameraSwap>()->goalCam, Ref(Named<Camera>("PianoView")));
    HoldSniff(false);
}

TEST_P(DarkHouse, ASniffThatBreaksForAFrameStartsAgainAndASmellFadesWithDistance) {
    // The long smell time and the lack of expiry keep the smell in play, so the timer can be read
    // without the smell completing.
    LoadLevel("- {use: DarkHouse/Whiff, SmellTrigger: {canExpire: false, smellTime: 10, radius: 1}}");
    SmellTrigger& whiff = Named<SmellTrigger>("Whiff");
    for (int frame = 0; frame < 10; ++frame) {
        // Stands in for the nose, which has to report the smell on each frame. Ten reports give
        // ten frame times, and the one frame without a report below sets the timer back to 0.
        whiff.OnSmell();
        RunFrames();
    }
    EXPECT_NEAR(whiff.smellTimer, 10 / fps, 0.001f);
    RunFrames();
    EXPECT_EQ(whiff.smellTimer, 0);
    // Comparing with 0 also rules out a NaN, which equals nothing, not even itself.
    EXPECT_EQ(whiff.particleMat->GetColor().a, 0) << "a radius of 1 shows nothing from 4 away, and no NaN";
}

TEST_P(DarkHouse, SetPiecesWithMissingPartsSayWhatIsMissingAndCarryOn) {
    LoadLevel(R"(
        - {name: Lamp, Flashlight: {}}
        - {name: Ghost, DarknessCat: {}}
        - {name: Icebox, FridgeBehavior: {mustFallBeforeEnabled: [none]}}
        - {name: Shade, DrawBlinds: {}}
        )");
    // Each piece is a bare component with no parts assigned, and the calls that follow take the
    // cat and the light through steps that would use them.
    DarknessCat& ghost = Named<DarknessCat>("Ghost");
    ghost.UnHide();
    ghost.OnContact(true);
    ghost.Reveal();
    Light().OnCollectBattery();
    Light().usesTimer = true;
    // Outlasts the 6 s of battery and the 2.2 s before a return, 8.2 s in all, so the respawn is
    // also tried with no battery to bring back.
    RunFor(9);
    Light().SpawnFinalBattery();
    RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, 2);
    RunFor(1);
    EXPECT_TRUE(Named<FridgeBehavior>("Icebox").turnedOn) << "an empty entry holds nothing up";
    EXPECT_TRUE(Named<DrawBlinds>("Shade").unlocked);
    // Asks only that these four are among the warnings, in whatever order, so further ones do not
    // fail the test.
    EXPECT_THAT(TakeWarnings(),
                testing::IsSupersetOf({testing::HasSubstr("needs a cone"), testing::HasSubstr("has no spots"),
                                       testing::HasSubstr("watches an empty entry"),
                                       testing::HasSubstr("have no drawstring")}));
}
