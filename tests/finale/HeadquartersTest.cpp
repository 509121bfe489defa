#include "finale/headquarters/ClawMachineManager.h"
#include "finale/headquarters/HQVaultManager.h"
#include "finale/headquarters/KeycardSwiper.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/base/Time.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/light/IndicatorLight.h"
#include "support/LevelTest.h"

#include <algorithm>

using Headquarters = LevelTest;
using Button = ClawMachineManager::ButtonType;

namespace {

// One row of three cells, behind the claw at z -3. The prizes of later rounds wait hidden, as a scene keeps them.
constexpr std::string_view CLAW_MACHINE = R"(
    - name: Machine
      ClawMachineManager:
        claw: Claw
        clawMagnetHolder: Holder
        crossbar: Bar
        rows:
          - positions:
              - {door: Door0, position: Spot0, heldObject: Prize0, heldObjectAppearsOnRound: 0}
              - {door: Door1, position: Spot1, heldObject: Prize1, heldObjectAppearsOnRound: 1}
              - {door: Door2, position: Spot2}
    - {name: Claw, at: [-1.5, 1.5, -2.4], children: [{name: Holder}]}
    - {name: Bar, at: [0, 3, -2.4]}
    - {name: Spot0, at: [-1.5, 1.5, -2.4]}
    - {name: Spot1, at: [0, 1.5, -2.4]}
    - {name: Spot2, at: [1.5, 1.5, -2.4]}
    - {name: Door0, at: [-1.5, 1.8, -2.6]}
    - {name: Door1, at: [0, 1.8, -2.6]}
    - {name: Door2, at: [1.5, 1.8, -2.6]}
    - {use: Test/Cube, name: Prize0, at: [-1.5, 1.25, -3]}
    - {use: Test/Cube, name: Prize1, at: [0, 1.25, -3], active: false}
    )";

} // namespace

TEST_F(Headquarters, EachThrowOfTheClawBringsOnTheNextRoundsPrizeWhichTheHoleSwallows) {
    LoadLevel(CLAW_MACHINE);
    ClawMachineManager& machine = Named<ClawMachineManager>("Machine");
    SceneObject &claw = Named("Claw"), &holder = Named("Holder"), &bar = Named("Bar");
    SceneObject &prize0 = Named("Prize0"), &prize1 = Named("Prize1");
    EXPECT_NEAR(bar.Position().y, claw.Position().y, 1e-4f);
    EXPECT_NEAR(Named("Door0").LocalEulerAngles().x, 90, 1);
    EXPECT_NEAR(Named("Door1").LocalEulerAngles().x, 0, 1);
    EXPECT_FALSE(prize1.IsActive());

    // At the left edge there is nowhere to go: the claw shakes and stays.
    machine.OnPressButtonLeft();
    RunFor(0.5f);
    EXPECT_EQ(machine.GetCurrentColumn(), 0);
    EXPECT_NEAR(Length(claw.Position() - Named("Spot0").Position()), 0, 1e-4f);

    // The next cell's prize has not had its round: the claw pokes and comes back empty.
    machine.OnPressButtonRight();
    ASSERT_TRUE(RunUntil([&] { return !machine.GetIsBusy(); }));
    EXPECT_NEAR(claw.Position().x, 0, 1e-4f);
    machine.OnPressButtonGrab();
    float deepest = 0;
    ASSERT_TRUE(RunUntil([&] {
        deepest = std::min(deepest, holder.LocalPosition().z);
        return !machine.GetIsBusy();
    }));
    EXPECT_NEAR(deepest, -ClawMachineManager::CLAW_GRAB_MOVE_DISTANCE_FAIL, 0.03f);
    EXPECT_EQ(machine.GetRound(), 0);
    EXPECT_FALSE(prize1.IsActive());

    // Round 0's prize is thrown out of the machine, towards the hole.
    machine.OnPressButtonLeft();
    machine.OnPressButtonGrab(); // Waits for the move.
    ASSERT_TRUE(RunUntil([&] { return machine.GetRound() == 1; }));
    EXPECT_FALSE(prize0.Parent());
    EXPECT_GT(prize0.Get<Rigidbody>()->Velocity().y, 1);
    EXPECT_FALSE(prize0.Get<Rigidbody>()->isKinematic);
    ASSERT_TRUE(RunUntil([&] { return !machine.GetIsBusy(); }));
    EXPECT_NEAR(claw.LocalEulerAngles().x, 0, 1);

    // The next round's prize slides into its cell as its door opens, and the emptied cell closes.
    EXPECT_TRUE(prize1.IsActive());
    RunFor(2.1f);
    EXPECT_NEAR(Length(prize1.Position() - Vector3{0, 1.25f, -3}), 0, 0.01f);
    EXPECT_NEAR(Named("Door1").LocalEulerAngles().x, 90, 1);
    EXPECT_NEAR(Named("Door0").LocalEulerAngles().x, 0, 1);

    const float before = RM::holeScale->GetScale();
    ASSERT_TRUE(Swallow("Prize0"));
    RunFor(1);
    EXPECT_GT(RM::holeScale->GetScale(), before);
}

TEST_F(Headquarters, WithWrappingTheClawGoesRoundToTheFarColumnInOneMove) {
    LoadLevel(CLAW_MACHINE);
    ClawMachineManager& machine = Named<ClawMachineManager>("Machine");
    machine._wrapDirections = true;
    RunFrames(3);
    const float start = Time::Now();
    machine.OnPressButtonLeft();
    EXPECT_EQ(machine.GetCurrentColumn(), 2);
    ASSERT_TRUE(RunUntil([&] { return !machine.GetIsBusy(); }));
    EXPECT_NEAR(Time::Now() - start, ClawMachineManager::TIME_CLAW_MOVE_COLUMN, 0.05f);
    EXPECT_NEAR(Length(Named("Claw").Position() - Named("Spot2").Position()), 0, 1e-4f);

    // Up and down go round the one row: the claw is where it was, and has not moved.
    machine.OnPressButtonUp();
    EXPECT_EQ(machine.GetCurrentRow(), 0);
    RunFrames();
    EXPECT_FALSE(machine.GetIsBusy());
}

TEST_F(Headquarters, FivePressesInTheRightOrderOpenTheVaultAtTheNextLoad) {
    const std::string vault = R"(
    - {name: Secret, active: false}
    - name: Vault
      HQVaultManager: {vaultDoorAnimator: Door, onSecretUnlocked: Secret.SetActive(true)}
      children: [{name: Door, Animator: vault_door}]
    )";
    LoadLevel(std::string(CLAW_MACHINE) + vault);
    ClawMachineManager& machine = Named<ClawMachineManager>("Machine");
    const auto press = [&](std::initializer_list<Button> buttons) {
        for (const Button button : buttons) {
            machine.OnPressButton(button);
            RunFrames();
        }
    };
    // Wrong presses restart the match, and a repeated first press starts it again at once. Presses count while the
    // claw is busy.
    press({Button::Left, Button::Up, Button::Down, Button::Left, Button::Left, Button::Up, Button::Up, Button::Right});
    EXPECT_EQ(machine.GetSecretProgress(), 4);
    EXPECT_FALSE(Named("Secret").IsActiveSelf());
    press({Button::Down});
    EXPECT_TRUE(Named("Secret").IsActiveSelf());
    EXPECT_TRUE(HQVaultManager::secretUnlocked);
    EXPECT_EQ(Named<Animator>("Vault/Door").CurrentState(), "vaultDoorShut");

    // The next place with a vault opens it, once.
    LoadLevel(vault);
    RunFrames(2);
    EXPECT_EQ(Named<Animator>("Vault/Door").CurrentState(), "vaultDoorOpen");
    EXPECT_FALSE(HQVaultManager::secretUnlocked);
    LoadLevel(vault);
    RunFrames(2);
    EXPECT_EQ(Named<Animator>("Vault/Door").CurrentState(), "vaultDoorShut");
}

TEST_F(Headquarters, AMachineWhoseRoundsWouldNeverComeOrComeEarlySaysSoAtTheStart) {
    struct Case {
        const char* prizes;
        const char* complaint;
    };
    const Case cases[] = {
        {"{heldObject: Prize0}, {heldObject: Prize1, heldObjectAppearsOnRound: 2}", "no prize for round 1"},
        {"{heldObject: Prize0}, {heldObject: Shown, heldObjectAppearsOnRound: 1}", "of round 1 shows before its round"},
    };
    for (const Case& test : cases) {
        LoadLevel(fmt::format(R"(
            - name: Machine
              ClawMachineManager:
                claw: Claw
                clawMagnetHolder: Claw/Holder
                rows: [{{positions: [{}]}}]
            - {{name: Claw, children: [{{name: Holder}}]}}
            - {{use: Test/Cube, name: Prize0, at: [-1, 1, 3]}}
            - {{use: Test/Cube, name: Prize1, at: [0, 1, 3], active: false}}
            - {{use: Test/Cube, name: Shown, at: [1, 1, 3]}}
            )",
                              test.prizes));
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_TRUE(std::ranges::any_of(errors, [&](const std::string& line) {
            return line.find(test.complaint) != std::string::npos;
        })) << test.complaint;
    }
}

// The lobby's gates as the place has them, with the real hole: whatever else is thrown up past the reader is refused,
// and the keycard opens them.
TEST_F(Headquarters, TheKeycardThrownUpPastTheReaderOpensTheGatesAndAnythingElseIsRefused) {
    LoadLevel(R"(
        - name: Gates
          use: Headquarters/Gates
          at: [0, 0, 6]
          change:
            Slot:
              PropTriggerEvent:
                - {tags: [keycard], onlyOnce: true, triggerEnterEvent: [Reader.OnKeycardSuccess, Flaps.Play(Open)]}
                - {tags: [""], triggerEnterEvent: Reader.OnKeycardFailure}
        - {name: Keycard, use: Headquarters/Keycard, at: [-3, 0, 0]}
        - {name: Cube, use: Test/Cube, at: [3, 0, 0], FallState: {detailObject: false}}
        )",
              1.2f);
    const KeycardSwiper& reader = Named<KeycardSwiper>("Reader");
    const SceneObject& flap = Named("Flaps/FlapL");
    const Vector3 mark = Named("Gates/Mark").Position();
    ASSERT_TRUE(Swallow("Keycard"));
    ASSERT_TRUE(Swallow("Cube"));

    // The cube is on top, so it goes first.
    SteerTo(mark, 1.5f);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return !reader.updateLightFlicker; }, 2));
    EXPECT_EQ(Named<IndicatorLight>("Lamps/LampM").colorB, Color::WHITE);
    SteerTo({4, 0, 0}, 2); // Out from under it, so that it does not land back in the hole.
    EXPECT_TRUE(reader.updateLightFlicker) << "a bad card flickers again";
    EXPECT_NEAR(flap.LocalEulerAngles().y, 0, 1);

    SteerTo(mark, 1.5f);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return !reader.updateLightFlicker; }, 2));
    RunFor(1);
    EXPECT_FALSE(reader.updateLightFlicker) << "the keycard leaves it green";
    EXPECT_NEAR(flap.LocalEulerAngles().y, 95, 2);
}

// The statue's shaking, from its animation's events: the hop, the tremor, the loop while it shakes, and the reveal.
TEST_F(Headquarters, TheTowerShakesTheSheetOffTheStatueToItsOwnSounds) {
    LoadLevel(R"(- {name: Statue, use: Headquarters/Statue, at: [0, 0, 6]})");
    SceneObject& sheet = Named("Statue/Sheet");
    Named<Animation>("Statue").Play("Shake");
    RunFrames(2);
    EXPECT_TRUE(Audio::IsPlaying("sfx_earthquake_jump"));
    RunFor(0.6f);
    EXPECT_TRUE(Audio::IsPlaying("sfx_earthquake_tremor"));
    RunFor(0.6f);
    EXPECT_TRUE(Audio::IsPlaying("sfx_earthquake_loop"));
    RunFor(0.8f);
    EXPECT_FALSE(Audio::IsPlaying("sfx_earthquake_loop"));
    RunFor(0.3f);
    EXPECT_TRUE(Audio::IsPlaying("Animal Reveal"));
    EXPECT_TRUE(sheet.IsActiveSelf());
    RunFor(1.5f);
    EXPECT_FALSE(sheet.IsActiveSelf()) << "the meter stands unveiled";
    EXPECT_TRUE(Named("Statue/Meter").IsActive());
}

// The lobby's machine as the place builds it, turned to face the camera: its prize is thrown out of the front, onto
// the floor where the hole can reach it, and the next round's slides in.
TEST_F(Headquarters, TheLobbysMachineThrowsItsPrizeOutOfTheFrontToTheHole) {
    LoadLevel(R"(
        - name: Machine
          use: Headquarters/ClawMachine
          at: [0, 0, 5]
          turn: 180
          FallState: {freezeUntilCamera: 9}
          ClawMachineManager:
            rows:
              - positions:
                  - {door: Doors/Door00, position: Spots/Spot00, heldObject: Plush}
                  - {door: Doors/Door01, position: Spots/Spot01, heldObject: Card, heldObjectAppearsOnRound: 1}
                  - {door: Doors/Door02, position: Spots/Spot02}
              - positions:
                  - {door: Doors/Door10, position: Spots/Spot10}
                  - {door: Doors/Door11, position: Spots/Spot11}
                  - {door: Doors/Door12, position: Spots/Spot12}
        - {name: Plush, use: Headquarters/Plush, at: [-0.713, 1.02, 5.15], turn: 180}
        - {name: Card, use: Headquarters/Keycard, at: [0, 1.02, 5.15], active: false}
        )");
    ClawMachineManager& machine = Named<ClawMachineManager>("Machine");
    SceneObject& plush = Named("Plush");
    RunFrames(3);
    EXPECT_NEAR(Named("Machine/Claw").Position().x, -0.713f, 1e-3f) << "column 0 is on the player's left";
    EXPECT_NEAR(Named("Machine/Doors/Door00").LocalEulerAngles().x, 90, 1);

    machine.OnPressButtonGrab();
    ASSERT_TRUE(RunUntil([&] { return machine.GetRound() == 1; }, 4));
    RunFor(2);
    EXPECT_LT(plush.Position().y, 0.3f) << "on the floor";
    EXPECT_LT(plush.Position().z, 5 - 0.9f) << "in front of the machine";
    ASSERT_TRUE(RunUntil([&] { return !machine.GetIsBusy(); }, 4));
    EXPECT_TRUE(Named("Card").IsActive());
    EXPECT_TRUE(Swallow("Plush"));
}
