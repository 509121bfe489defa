/*
 * Tries out the props of the headquarters' rooms one at a time: the leaf blower, the trash pipe,
 * the hinged habitat floor with the display cage, the card reader and the reception desk. Each
 * test loads a level of its own and sets the prop off by steering the hole or by calling its
 * handler, then reads positions, angles, colours and sounds after a fixed time. State carries on
 * within a test, so the order of its steps matters: the card reader, for one, is taken from a bad
 * card to a good one and back.
 */
#include "finale/headquarters/BunnyHabitat.h"
#include "finale/headquarters/DisplayCage.h"
#include "finale/headquarters/HQLeafblower.h"
#include "finale/headquarters/HQTrashPipe.h"
#include "finale/headquarters/KeycardSwiper.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/HingeJoint.h"
#include "presentation/light/IndicatorLight.h"
#include "support/LevelTest.h"

using HeadquartersRooms = LevelTest;

TEST_F(HeadquartersRooms, TheLeafBlowerRoarsWhileTheHoleSitsInItsVolume) {
    LoadLevel(R"(
        - name: Blower Volume
          at: [4, 0, 0]
          BoxCollider: {size: [2, 2, 2], isTrigger: true}
          PropTriggerEvent: {tags: [hole], triggerEnterEvent: Blower.OnHoleEnter, triggerExitEvent: Blower.OnHoleExit}
        - name: Blower
          at: [4, 0, 3]
          HQLeafblower:
            {leafblowerHandle: Handle, handleRange: [0, 60], flameTrigger: Flame, sandbag: Sandbag, tubeNodes: [Tube/Tip]}
          children:
            - {name: Handle}
            - {name: Flame, active: false}
            - {name: Sandbag, at: [0, 1, 0]}
            - {name: Tube, Spline: {}, children: [{name: Tip, at: [0, 0.5, 1], SplineNode: {customValue: 1}}]}
        )");
    // Taken as references while the flame is still inactive, so the same objects can be compared
    // before, during and after the blowing.
    SceneObject &flame = Named("Flame"), &sandbag = Named("Sandbag"), &handle = Named("Handle");
    SceneObject& tip = Named("Tip");
    const HQLeafblower& blower = Named<HQLeafblower>("Blower");
    RunFor(0.5f);
    EXPECT_FALSE(flame.IsActiveSelf());
    EXPECT_NEAR(Length(tip.LocalPosition() - Vector3{0, 0.5f, 1}), 0, 1e-4f); // The idle tube is still.

    // The volume's trigger events are wired to the blower in the level, so steering the hole there
    // tests that wiring as well.
    SteerTo({4, 0, 0});
    EXPECT_TRUE(blower.GetIsBlowing());
    EXPECT_TRUE(flame.IsActiveSelf());
    EXPECT_TRUE(Audio::IsPlaying("Leafblower"));
    // The sandbag sinks from 1 to 0.5 while the blower runs and has to come back up to 1 after the
    // hole has left.
    EXPECT_NEAR(sandbag.LocalPosition().y, 0.5f, 0.05f);
    // 60 is the upper end of the handleRange set in the level, and a few degrees are allowed for
    // the handle's own movement.
    EXPECT_NEAR(handle.LocalEulerAngles().x, 60, 3);
    // A wobbling tip passes through its rest position again and again, so a single frame might
    // show almost no offset. The largest of 60 frames can't be fooled in this way.
    float wobble = 0;
    for (int frame = 0; frame < 60; ++frame, RunFrames())
        wobble = std::max(wobble, Length(tip.LocalPosition() - Vector3{0, 0.5f, 1}));
    EXPECT_GT(wobble, 0.05f);

    // A second entry without leaving starts no second roar: one stop silences it.
    Named<HQLeafblower>("Blower").OnHoleEnter();
    SteerTo({-3, 0, 0});
    // The handle, the sandbag and the sound need time to die down after the trigger's exit.
    RunFor(1);
    EXPECT_FALSE(blower.GetIsBlowing());
    EXPECT_FALSE(flame.IsActiveSelf());
    EXPECT_FALSE(Audio::IsPlaying("Leafblower"));
    EXPECT_NEAR(sandbag.LocalPosition().y, 1, 0.05f);
}

TEST_F(HeadquartersRooms, TrashGoesRoundThePipeAtTenthsShakingAndTumblingEvenWhenThePipeStands) {
    LoadLevel(R"(
        - name: Pipe
          HQTrashPipe: {trashPieceTemplates: [Can], pipeSpline: Path}
          children: [{name: Path, Spline: {points: [[0, 3, 0], [10, 3, 0]], interpolation: Linear}}]
        - {name: Can, at: [0, 3, 5], model: test_cube}
        )");
    const HQTrashPipe& pipe = Named<HQTrashPipe>("Pipe");
    // An assertion that stops the test, because the loops below index ten pieces.
    ASSERT_EQ(pipe.Pieces().size(), 10u);
    // Can is only the pattern for the pieces, so it is hidden and the copies are shown.
    EXPECT_FALSE(Named("Can").IsActiveSelf());
    RunFrames();
    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
    for (std::size_t i = 0; i < 10; ++i) {
        const SceneObject& piece = *pipe.Pieces()[i].go;
        EXPECT_TRUE(piece.IsActive());
        EXPECT_EQ(piece.Parent()->Name(), "Trash Holder");
        // The path is a straight line of length 10 along x, so a piece at every tenth stands at x
        // = 0, 1, 2 and so on: the fourth, i = 3, belongs at 3. The 0.2 leaves room for the
        // shaking.
        EXPECT_NEAR(piece.Position().x, static_cast<float>(i), 0.2f) << i;
        positions.push_back(piece.Position());
        rotations.push_back(piece.Rotation());
    }
    RunFor(1);
    for (std::size_t i = 0; i < 10; ++i) {
        const SceneObject& piece = *pipe.Pieces()[i].go;
        // A second later each piece is still near its own tenth. It has moved a little and turned
        // by more than 5 degrees, so the motion is on the spot and not along the pipe.
        EXPECT_NEAR(piece.Position().x, static_cast<float>(i), 0.2f) << i;
        EXPECT_GT(Length(piece.Position() - positions[i]), 1e-4f) << i;
        EXPECT_GT(Angle(piece.Rotation(), rotations[i]), 5) << i;
    }
}

TEST_F(HeadquartersRooms, AHabitatFloorSwungPastItsLimitDropsAndABrokenCageFreesWhatItShows) {
    // Set before the level runs, so the line the habitat logs when its hinge gives way is kept for
    // the test to read.
    keepsInfo = true;
    LoadLevel(R"(
        - name: Habitat
          BunnyHabitat: {floorHingeJoint: Floor, onHingeBreak: Out.SetActive(true)}
        - {name: Out, active: false}
        - name: Floor
          at: [-4, 2, 4]
          BoxCollider: {size: [2, 0.1, 2]}
          Rigidbody: {mass: 1}
          HingeJoint: {axis: [1, 0, 0], useSpring: true, spring: 40, damper: 2, targetAngle: 80,
                       useLimits: true, maxAngle: 90, minAngle: -90}
        - name: Cage
          DisplayCage: {heldFallState: Frog, barsHolder: Bars, barExplosionForce: 200}
        - {use: Test/Cube, name: Frog, at: [3, 1.5, 0], FallState: {freezeUntilCamera: 9}}
        - name: Bars
          at: [3, 1.5, 0]
          children:
            - {use: Test/Cube, name: Left Bar, at: [-0.6, 0, 0]}
            - {use: Test/Cube, name: Right Bar, at: [0.6, 0, 0]}
        )");
    const BunnyHabitat& habitat = Named<BunnyHabitat>("Habitat");
    // The hinge's spring pulls the floor towards 80 degrees and its own limit is 90, so it swings
    // past the habitat's limit near 45 without help.
    ASSERT_TRUE(RunUntil([&] { return habitat.GetHingeBroken(); }, 3));
    const HingeJoint& hinge = Named<HingeJoint>("Floor");
    // Limits and spring both have to go. With the spring left on, the floor would be held near its
    // target angle instead of hanging loose.
    EXPECT_FALSE(hinge.useLimits);
    EXPECT_FALSE(hinge.useSpring);
    EXPECT_TRUE(World::Find("Out")) << "the scene hears of it";
    const std::vector<std::string> info = TakeInfo();
    const auto over = std::ranges::find_if(info, [](const std::string& line) { return line.starts_with("OVER!! "); });
    ASSERT_NE(over, info.end());
    // "OVER!! " is 7 characters long, so the number starts at index 7. A line "OVER!! 47.5" gives
    // 47.5.
    const float angle = std::stof(over->substr(7));
    EXPECT_GT(angle, 45);
    EXPECT_LT(angle, 55); // The first frame beyond the limit, not a later one.

    // The bars hold until the scene breaks the cage, then fly apart, once.
    RunFor(1);
    SceneObject &frog = Named("Frog"), &left = Named("Left Bar");
    // Nothing may move before BreakCage: after more than a second the bar and the frog are both
    // still at their starting height.
    EXPECT_NEAR(left.Position().y, 1.5f, 1e-3f);
    EXPECT_NEAR(frog.Position().y, 1.5f, 1e-3f);
    DisplayCage& cage = Named<DisplayCage>("Cage");
    cage.BreakCage();
    RunFrames(2);
    // The left bar flies towards negative x, so the sign is turned to make its speed positive. The
    // right bar is read without this.
    const float speed = -left.Get<Rigidbody>()->Velocity().x;
    EXPECT_GT(speed, 1);
    EXPECT_GT(Named<Rigidbody>("Right Bar").Velocity().x, 1);
    cage.BreakCage();
    RunFrames();
    // A second explosion would add to the speed. It may only fall or stay, with 0.1 as tolerance.
    EXPECT_LT(-left.Get<Rigidbody>()->Velocity().x, speed + 0.1f);
    ASSERT_TRUE(RunUntil([&] { return frog.Position().y < 0.5f; }, 2));
    // The freed frog has to be an ordinary loose object that the hole can take, and not merely one
    // that has dropped.
    EXPECT_TRUE(Swallow("Frog"));
}

TEST_F(HeadquartersRooms, TheCardReaderFlashesGreenForAGoodCardAndWhiteForABadOne) {
    LoadLevel(R"(
        - name: Reader
          MeshRenderer: {mesh: stage_crate, material: [Unlit, Unlit, Unlit, Unlit]}
          KeycardSwiper: {keycardColor: [1, 0, 0, 1], swiperRenderer: self, lights: [Lamp]}
        - {name: Lamp, MeshRenderer: stage_crate, IndicatorLight: {}}
        )");
    KeycardSwiper& reader = Named<KeycardSwiper>("Reader");
    const IndicatorLight& lamp = Named<IndicatorLight>("Lamp");
    RunFor(0.5f);
    // In its idle state the reader flickers between its own card colour, red here, and a colour
    // with no alpha, so the lamp seems to go on and off.
    EXPECT_TRUE(reader.updateLightFlicker);
    EXPECT_EQ(lamp.colorB, (Color{1, 0, 0, 1}));
    EXPECT_EQ(lamp.colorA.a, 0);

    reader.OnKeycardFailure();
    // Falls in the middle of the beeps, which last 0.7 s, so the flicker is still off and the lamp
    // white.
    RunFor(0.35f);
    EXPECT_FALSE(reader.updateLightFlicker);
    EXPECT_EQ(lamp.colorB, Color::WHITE);
    // Makes 0.85 s since the bad card, just beyond the last beep, when the idle flicker has to be
    // back.
    RunFor(0.5f); // Seven beeps, a tenth of a second apart.
    EXPECT_TRUE(reader.updateLightFlicker);

    // A good card after a bad one ends green and stays so.
    reader.OnKeycardSuccess();
    RunFor(1);
    EXPECT_FALSE(reader.updateLightFlicker);
    EXPECT_EQ(lamp.colorB, Color::GREEN);
    // The colour and the stopped flicker alone wouldn't show that the lamp is lit. The spring near
    // 1 means that it has come to rest at the green end.
    EXPECT_GT(lamp.colorSpring.CurrentValue, 0.9f);

    // And a bad one after a good one brings the flicker back.
    reader.OnKeycardFailure();
    // The green state is left only through another card, so this shows that a failure also
    // restores the red colour.
    RunFor(1);
    EXPECT_TRUE(reader.updateLightFlicker);
    EXPECT_EQ(lamp.colorB, (Color{1, 0, 0, 1}));
}

TEST_F(HeadquartersRooms, TheFrozenFrontDeskTurnsTheHoleAsideYetLetsItRoundTheEndUntilItsKerbIsPutAway) {
    LoadLevel("- {name: Desk, use: Headquarters/ReceptionDesk, at: [0, 0, 3], FallState: {freezeUntilCamera: 99}}");
    // Freezing until camera 99 keeps the desk standing, so it can't drop into the hole and clear
    // the way. The hole is steered at its middle for a second and must be turned back.
    SteerTo({0, 0, 3}, 1);
    EXPECT_LT(RM::holePos.z, 2.1f) << "held off the front, 2.5, by more than half the hole";
    EXPECT_NEAR(RM::holePos.x, 0, 0.3f);

    // Just behind the end, as the terminal's pad lies in the lobby.
    const Vector3 behindTheEnd{-2.7f, 0, 3.9f};
    // Goes back to the middle of the front first, so the drag starts from a known place and not
    // from where the desk stopped the hole.
    SteerTo({0, 0, 1.5f});
    // The straight line to that point would cross the front, z = 2.5, at about x = -1.1, which is
    // inside the desk's width. The hole can arrive only by sliding along the front and round the
    // end.
    SteerTo(behindTheEnd, 1.5f);
    EXPECT_LT(HoleDistanceTo(behindTheEnd), 0.3f) << "a straight drag from the front slides it round the end";

    // The desk itself stays frozen and in place. With only the kerb gone, the same target that was
    // refused at the start can be reached, so it was the kerb that held the hole off.
    Named("Desk/Kerb").SetActive(false);
    SteerTo({0, 0, 3}, 1);
    EXPECT_LT(HoleDistanceTo({0, 0, 3}), 0.3f) << "under it, once the lobby's shot has put the kerb away";
}
