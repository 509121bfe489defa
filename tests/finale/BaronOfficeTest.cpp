/*
 * Runs the Baron's office in small levels built around one room: beams light up one after another
 * over frittles, a cage rises around the hole, and a reveal opens the blinds and lights the
 * screens. StartLightSequence drives this whole chain, while RevealRoom, SetBlinds, SetHoleJail
 * and the lamp setters are also called alone to test one step. Many waits come in pairs, a stretch
 * in which nothing may happen and then a short window in which it must, which pins a delay from
 * both sides.
 */
#include "finale/office/BaronOfficeManager.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/sound/MusicManager.h"
#include "support/TwoRateLevelTest.h"

namespace {

class BaronOffice : public TwoRateLevelTest {
protected:
    static BaronOfficeManager& Office() { return Named<BaronOfficeManager>("Room"); }
    static bool Lit(std::string_view beam) { return Named<Light>(beam).IsEnabled(); }
    // Adds up the differences of red, green and blue and ignores alpha. One step of an 8-bit
    // channel is about 0.004, so two steps in total pass and three do not. The hex text must be
    // valid, since the result is used unchecked.
    static bool Near(Color color, std::string_view hex) {
        const Color goal = *Color::FromHex(hex);
        return std::abs(color.r - goal.r) + std::abs(color.g - goal.g) + std::abs(color.b - goal.b) < 0.01f;
    }
    static std::string Shot() { return RM::cameraManager->GetLastBTC()->Owner().Name(); }
    static float Amount(std::string_view screen) {
        // Index 1 is the renderer's second material, the one that carries a screen's lit amount. A
        // renderer with only one material will not do here.
        return Named<Renderer>(screen).CurrentMaterial(1).GetFloat("_Amount");
    }
};
AT_BOTH_RATES(BaronOffice);

// A frittle to steer to, a second where the hole will then be, and a third already under when its beam comes on.
constexpr std::string_view OFFICE = R"(
    - use: Office/Room
      BaronOfficeManager:
        spotlights:
          - {spotlight: Beams/A, frittle: Pretzel, onCompleteBTC: Wide}
          - {spotlight: Beams/B, frittle: Crisp}
          - {spotlight: Beams/C, frittle: Sunk, onCompleteBTC: Near}
    - {use: Test/Cube, name: Pretzel, at: [-3, 0, 2]}
    - {use: Test/Cube, name: Crisp, at: [-3, 0, 2]}
    - {name: Sunk, at: [0, -5, 6]}
    )";

} // namespace

TEST_P(BaronOffice, EachBeamFollowsItsFrittleUntilSwallowedAndTheLastStaysOnAsTheCageHoldsTheHole) {
    LoadLevel(OFFICE);
    EXPECT_FALSE(Lit("Beams/A") || Lit("Beams/B") || Lit("Beams/C"));
    EXPECT_FALSE(IsOn("Pretzel") || IsOn("Crisp"));
    EXPECT_FALSE(IsOn("Jail"));
    EXPECT_FLOAT_EQ(Amount("Desk/Screen"), 0);
    EXPECT_TRUE(Environment::Current().fog) << "the office's fog";
    const Vector3 raised{0, 1, 0};
    // The cage waits 0.75 below its raised place, at a height of 0.25, and is hidden until it is
    // needed.
    EXPECT_LT(Distance(At("Jail"), raised - Vector3(0, 0.75f, 0)), 0.001f);

    Office().StartLightSequence();
    // Dark at 0.9 seconds and lit within the next 0.2 puts the delay at about one second at either
    // frame rate.
    RunFor(0.9f);
    EXPECT_FALSE(Lit("Beams/A")) << "a second's wait first";
    ASSERT_TRUE(RunUntil([] { return Lit("Beams/A"); }, 0.2f));
    EXPECT_TRUE(IsOn("Pretzel"));
    EXPECT_TRUE(Audio::IsPlaying("Spotlight On"));
    RunFor(0.5f);
    EXPECT_TRUE(Near(Environment::Current().ambientLight, "#7a74a0")) << "dimmed";
    // The frittle's height is replaced by 0, so the beam is compared with the direction to the
    // floor beneath it. A dot product above 0.999 allows an error of about 2.6 degrees.
    const Vector3 beam = Named("Beams/A").Forward(), toFrittle = Normalized(WithY(At("Pretzel"), 0) - At("Beams/A"));
    EXPECT_GT(Dot(beam, toFrittle), 0.999f) << "aimed at the floor under it";

    SteerTo(At("Pretzel"));
    ASSERT_TRUE(RunUntil([] { return !Lit("Beams/A"); }, 3));
    EXPECT_EQ(Shot(), "Wide") << "its shot pressed";

    // The next frittle comes on over the hole, and falls straight in.
    ASSERT_TRUE(RunUntil([] { return Lit("Beams/B"); }, 1.5f));
    EXPECT_TRUE(IsOn("Crisp"));
    // No steering is needed: Crisp stands where Pretzel stood, and the hole is still there.
    ASSERT_TRUE(RunUntil([] { return !Lit("Beams/B"); }, 3));
    EXPECT_TRUE(Audio::IsPlaying("Spotlight Off"));
    EXPECT_EQ(Shot(), "Wide") << "a beam without a shot moves no camera";
    RunFor(0.9f);
    EXPECT_FALSE(Lit("Beams/C"));
    ASSERT_TRUE(RunUntil([] { return Lit("Beams/C"); }, 0.2f)) << "a second of dark between";
    // The light comes on before the shot is pressed, so the world has to advance once more before
    // the camera is checked.
    RunFrames();
    EXPECT_EQ(Shot(), "Near") << "a frittle already under still presses its shot";
    EXPECT_TRUE(RM::holeMovement->GetDisableMovement()) << "the hole stops as the cage rises";
    EXPECT_TRUE(IsOn("Jail"));
    EXPECT_TRUE(Audio::IsPlaying("Metal Break"));
    RunFor(0.8f);
    EXPECT_LT(Distance(At("Jail"), raised), 0.001f);
    EXPECT_TRUE(Lit("Beams/C")) << "the last beam stays on";
    EXPECT_FALSE(Named<GameCutscene>("Reveal").GetIsPlaying());
    // With the 0.8 seconds already run since the cage began to rise, this limit lets the reveal
    // start no later than about 2.1 seconds after it.
    ASSERT_TRUE(RunUntil([] { return Named<GameCutscene>("Reveal").GetIsPlaying(); }, 1.3f)) << "2 s after the cage";
}

// Before, each screen stopped at its last frame under 0.05 s, short of fully lit, and stayed dark at low rates.
TEST_P(BaronOffice, TheRevealOpensTheBlindsBrightensTheRoomAndLightsEveryScreenInFull) {
    LoadLevel(OFFICE);
    // The reveal is called directly and needs no beams or cage to have come first.
    Office().RevealRoom();
    EXPECT_TRUE(Audio::IsPlaying("Blinds Open"));
    EXPECT_EQ(RM::musicManager->GetCurrentMusic(), MusicTrack::baron_full);
    RunFor(0.5f);
    for (const char* slat : {"Window/Slat1", "Window/Slat2"})
        EXPECT_NEAR(Named(slat).LocalEulerAngles().x, 88, 0.01f) << slat;
    for (const char* screen : {"Desk/Screen", "Desk/Left", "Desk/Right"})
        EXPECT_FLOAT_EQ(Amount(screen), 1) << screen;
    EXPECT_FLOAT_EQ(Named<Renderer>("Desk/Glow").CurrentMaterial().GetColor("_TintColor").a, 1);
    // The room's light takes longer to change than the blinds and screens, which are done after
    // half a second.
    RunFor(4);
    EXPECT_TRUE(Near(Environment::Current().ambientLight, "#f2eeea"));

    // Silences the opening sound first, so that the check below can only be met by the sound of
    // closing.
    Audio::Stop("Blinds Open");
    Office().SetBlinds(false, true);
    EXPECT_TRUE(Audio::IsPlaying("Blinds Open")) << "closing sounds the same";
    RunFor(0.5f);
    EXPECT_NEAR(Named("Window/Slat1").LocalEulerAngles().x, 0, 0.01f);
}

// Before, sinking eased the cage's local position to world coordinates, so one under a moved parent went astray.
TEST_P(BaronOffice, TheCageSinksInTheWorldUnderAMovedParentAndTheRoomLampsSwitch) {
    // The stand at (5, 2, 0) puts the cell, at local (0, 1, 0), at (5, 3, 0) in the world. Lowered
    // by 0.75 it belongs at (5, 2.25, 0). Used as a local position, that same goal would land at
    // (10, 4.25, 0).
    LoadLevel(R"(
        - {name: Stand, at: [5, 2, 0], children: [{name: Cell, at: [0, 1, 0], model: test_plank}]}
        - {use: Office/Room, BaronOfficeManager: {holeJail: Cell}}
        )");
    Office().SetHoleJail(true, true);
    RunFor(0.8f);
    EXPECT_LT(Distance(At("Cell"), {5, 3, 0}), 0.001f);
    Office().SetHoleJail(false, true);
    // The cage must stay visible while it sinks and is switched off only at the bottom, so it is
    // checked both at once and after the move.
    EXPECT_TRUE(IsOn("Cell")) << "until it is down";
    RunFor(0.8f);
    EXPECT_FALSE(IsOn("Cell"));
    EXPECT_LT(Distance(At("Cell"), {5, 2.25f, 0}), 0.001f);

    using Switch = void (BaronOfficeManager::*)(bool);
    // Pairs each setter with the one lamp it should drive, so a setter wired to the wrong lamp is
    // named in the failure.
    const std::pair<Switch, const char*> lamps[] = {
        {&BaronOfficeManager::SetLightDesk, "DeskLamp"},       {&BaronOfficeManager::SetLightSecretDoor, "DoorLamp"},
        {&BaronOfficeManager::SetLightTrashPile, "TrashLamp"}, {&BaronOfficeManager::SetLightRaccoonConvo, "ConvoLamp"},
        {&BaronOfficeManager::SetLightHoleJail, "JailLamp"},
    };
    // Off comes before on, so both directions are checked whatever state the lamp starts in.
    for (const auto& [set, lamp] : lamps) {
        (Office().*set)(false);
        EXPECT_FALSE(Lit(fmt::format("Lamps/{}", lamp))) << lamp;
        (Office().*set)(true);
        EXPECT_TRUE(Lit(fmt::format("Lamps/{}", lamp))) << lamp;
    }
}

TEST_P(BaronOffice, ABeamOrScreenThatIsMissingIsReportedAndPassedOver) {
    // The first spotlight has no beam, the second has no frittle, and only the third is whole. The
    // sequence has to get past two bad entries to reach it.
    LoadLevel(R"(
        - use: Office/Room
          BaronOfficeManager:
            spotlights: [{frittle: Sunk}, {spotlight: Beams/A}, {spotlight: Beams/B, frittle: Sunk}]
            monitors: [{mainMonitor: Desk/Glow, extraMonitors: [Desk/Left, Desk/Screen, Desk/Right]}]
            lightDesk: none
        - {name: Sunk, at: [0, -5, 6]}
        )");
    // Taken by reference, so the change below reaches the office's own monitor and not a copy.
    // Setup then runs again to go over the altered list.
    BaronOfficeMonitor& desk = Office().monitors[0];
    desk.extraMonitors[1] = {}; // as though that screen were gone
    desk.Setup();
    Office().SetLightDesk(true);
    // Asks only that these warnings are among those given, in whatever order, so further ones do
    // not fail the test.
    EXPECT_THAT(TakeWarnings(),
                testing::IsSupersetOf({testing::HasSubstr("no light"), testing::HasSubstr("no frittle"),
                                       testing::HasSubstr("no second material"), testing::HasSubstr("missing"),
                                       testing::HasSubstr("no desk lamp")}));
    Office().StartLightSequence();
    ASSERT_TRUE(RunUntil([] { return Lit("Beams/B"); }, 4)) << "the broken beams hold nothing up";
    ASSERT_TRUE(RunUntil([] { return Named<GameCutscene>("Reveal").GetIsPlaying(); }, 3));

    Office().RevealRoom();
    RunFor(0.5f);
    // The gap is in the middle of the list, so the left screen shows that the loop began and the
    // right one that it went on past the gap.
    EXPECT_FLOAT_EQ(Amount("Desk/Left"), 1);
    EXPECT_FLOAT_EQ(Amount("Desk/Right"), 1) << "the screens after the missing one still light";
}

// The jail stops the hole and the reveal freezes it too; the reveal's end gives it back, and then the bars alone hold
// it.
TEST_P(BaronOffice, OnceTheRevealIsOverTheHoleMovesAgainButOnlyInsideTheCage) {
    LoadLevel(R"(
        - use: Office/Room
          BaronOfficeManager: {spotlights: [{spotlight: Beams/A, frittle: Sunk}], holeJail: Cell}
        - {name: Cell, use: BaronOffice/Cage}
        - {name: Sunk, at: [0, -5, 6]}
        )");
    // Goes to the very point that is tried again at the end, to show that only the raised cage
    // makes the difference.
    SteerTo({6.5f, 0, 0});
    EXPECT_GT(HoleDistanceTo({}), 6) << "nothing in the way while the cage waits below";
    // Back to the middle, so that the cage rises around the hole and not beside it.
    SteerTo({});

    Office().StartLightSequence();
    // Sunk is already under the floor, so the only beam is finished at once and the cage follows
    // with no steering.
    ASSERT_TRUE(RunUntil([] { return IsOn("Cell"); }, 2));
    EXPECT_TRUE(RM::holeMovement->GetDisableMovement());
    ASSERT_TRUE(RunUntil([] { return Named<GameCutscene>("Reveal").GetIsPlaying(); }, 2.5f));
    ASSERT_TRUE(RunUntil([] { return !Named<GameCutscene>("Reveal").GetIsPlaying(); }, 3.5f));
    EXPECT_FALSE(RM::holeMovement->GetDisableMovement()) << "the reveal's end gives the hole back";

    SteerTo({6.5f, 0, 0});
    EXPECT_GT(HoleDistanceTo({}), 3) << "it moves";
    // The goal is 6.5 away. Getting past 3 proves that the hole is free to move, and stopping
    // short of 5.4 that the bars hold it.
    EXPECT_LT(HoleDistanceTo({}), 5.4f) << "but not through the bars";
}
