/*
 * Flies the drone through its on-screen remote, a gamepad and the keyboard, and reads the outcome
 * from the remote's axes, the drone's position and the sounds. Input sets the remote's control and
 * rotation axes, these move the object named Target, and Body flies after it, so orders are
 * checked on the one and flight on the other. The fixture loads a drone in Direct mode and turns
 * key ids into mouse holds and pad presses. Events need a frame or two before their effect is
 * checked. Tests that open the landing popup also check that it cuts the remote off from input.
 */
#include "core/input/CursorManager.h"
#include "core/input/FGBindings.h"
#include "core/input/FGPlayerActions.h"
#include "core/services/ApplicationUtil.h"
#include "finale/drone/NuvQuadcopterController.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/windows/NuvPopup.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scenes.h"
#include "platform/text/StyledText.h"
#include "props/drones/QuadcopterBehavior.h"
#include "support/LevelTest.h"

namespace {

class DroneRemote : public LevelTest {
protected:
    /// The interface's own remote.
    static NuvQuadcopterController& Remote() { return *RM::nuvQuadcopterController; }
    // Dereferences the lookup at once, so the id has to be one of the remote's own buttons.
    static ButtonDeluxe& Key(std::string_view id) { return *Remote().GetButtonByID(id); }
    static Vector3 DroneAt() { return Named("Body").Position(); }
    // The keys are drawn by the hud camera, so the mouse position has to come from that camera and
    // not from the one that shows the level.
    static Vector2 KeyOnScreen(std::string_view id) {
        return RM::hudCamera->WorldToScreenPoint(Key(id).Owner().Position());
    }

    /// A drone to fly, hovering once it has started.
    void LoadFlight() {
        LoadLevel("- {use: Flying/Drone, at: [3, 0, 2], change: {Body: {QuadcopterBehavior: {moveType: Direct}}}}");
        // Gives the motor time to start and the drone time to reach its hover, so that a later
        // change of position comes from the keys.
        RunFor(2);
    }

    /// Presses the key with the mouse and holds it for the time.
    void HoldKey(std::string_view id, float seconds) {
        Input::Send(InputEvent::MouseMove(KeyOnScreen(id)));
        // The pointer has to rest on the key before the button goes down, or the press would land
        // wherever the mouse was before.
        RunFrames(2);
        Input::Send(InputEvent::Mouse(MouseButton::Left, true));
        RunFor(seconds);
        Input::Send(InputEvent::Mouse(MouseButton::Left, false));
        // Lets the release reach the remote, so a caller may check the axes straight after this
        // returns.
        RunFrames(2);
    }

    // Connecting a pad doesn't count as using it: a button press follows, and the helper waits up
    // to a second for the raycast to report the gamepad scheme. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void UseGamepad() {
        Input::Send(InputEvent::GamepadConnected(0));
        Input::Send(InputEvent::GamepadButton(0, GamepadControl::Action1, 1));
        RunFrames();
        Input::Send(InputEvent::GamepadButton(0, GamepadControl::Action1, 0));
        ASSERT_TRUE(RunUntil([] { return RM::raycast->GetScheme() == ControlScheme::Gamepad; }, 1));
    }
    // Press and release are two frames apart, so that the button is seen down in one frame and up
    // in a later one.
    void PressPad(GamepadControl control) {
        Input::Send(InputEvent::GamepadButton(0, control, 1));
        RunFrames(2);
        Input::Send(InputEvent::GamepadButton(0, control, 0));
        RunFrames(2);
    }
};

} // namespace

TEST_F(DroneRemote, TheKeysFlyTheDroneInWholeStepsAndEitherKeyOfAPairStopsIt) {
    LoadFlight();
    ASSERT_TRUE(Remote().GetUIActive());
    EXPECT_TRUE(Remote().uiHolder->IsActive());
    EXPECT_TRUE(Audio::IsPlaying("Quadcopter Loop"));
    // The remote steers relative to Target, so the way the drone should go is read from Target
    // before the key is pressed.
    const Vector3 forward = Named("Target").Forward();

    const Vector3 start = DroneAt();
    HoldKey("forward", 1.5f);
    EXPECT_EQ(Remote()._controlAxis, Vec3::ZERO) << "the release ends it";
    EXPECT_GT(Dot(DroneAt() - start, forward), 1) << "it flew along its own forward";
    // After the release the drone still has to catch up with its target. This wait covers that,
    // and the next second shows that it has stopped drifting.
    RunFor(1.5f);
    const Vector3 settled = DroneAt();
    RunFor(1);
    EXPECT_LT(Distance(DroneAt(), settled), 0.3f) << "it settles where its target stopped";

    const float height = DroneAt().y;
    HoldKey("up", 1);
    RunFor(1);
    EXPECT_GT(DroneAt().y, height + 0.5f);

    // Turning is measured by the dot product of the old and the new forward: below 0.99 means a
    // turn of more than about 8 degrees.
    const Vector3 facing = Named("Target").Forward();
    HoldKey("turnright", 0.5f);
    EXPECT_LT(Dot(Named("Target").Forward(), facing), 0.99f) << "it turned";

    // Calls the handlers directly, because a mouse can't hold one key and let go of another.
    // Forward sets z, and releasing backward clears the same z although forward was never let go.
    Remote().OnHoldUIButton("forward");
    Remote().OnReleaseUIButton("backward");
    EXPECT_EQ(Remote()._controlAxis.z, 0) << "a pair shares one axis";
    // An id that belongs to no axis has to leave them all at zero.
    Remote().OnHoldUIButton("sideways");
    EXPECT_EQ(Remote()._controlAxis, Vec3::ZERO);

    HoldKey("honk", 0.1f);
    EXPECT_TRUE(Audio::IsPlaying("Quadcopter Honk"));

    // However long a key is held, the flight stays within the place's box.
    QuadcopterBehavior& drone = Named<QuadcopterBehavior>("Body");
    // The box is narrowed around the drone in mid-flight, and two keys on different axes are then
    // held without a release, so the target would run far out of it in two seconds if it weren't
    // clamped.
    drone.directAreaMin = {-4, 1, -4};
    drone.directAreaMax = {4, 6, 4};
    Remote().OnHoldUIButton("down");
    Remote().OnHoldUIButton("backward");
    RunFor(2);
    const Vector3 held = Named("Target").Position();
    EXPECT_GE(held.y, 1);
    // The drone has turned since the start, so the side it runs against isn't fixed. The furthest
    // point of the box from its middle is a corner, 4 times the root of 2, about 5.66, and 4 *
    // 1.42 = 5.68 leaves a hair of tolerance.
    EXPECT_LE(Length(Vector2(held.x, held.z)), 4 * 1.42f);
}

// The cameras ride the remote's target: held against a wall or a ceiling, the drone keeps the target a few units off,
// however long the key is held, and the target goes on again as soon as the drone is free.
TEST_F(DroneRemote, TheTargetWaitsForADroneThatSomethingHoldsBack) {
    // One blocked direction: the obstacle's level text, the key that flies into it, the unit
    // vector of that flight, and how far the target may run ahead of the drone along it.
    struct Case {
        const char* obstacle;
        const char* key;
        Vector3 way;
        float lead;
    };
    // The wall's near face is at z = -1 + 0.2 = -0.8, which is 2.8 from the drone's start at z =
    // 2. The ceiling's underside is at y = 6.2 - 0.2 = 6. The allowed lead differs by direction, 4
    // forward and 2 up.
    for (const Case& c : {Case{"at: [3, 4, -1], BoxCollider: {size: [8, 8, 0.4]}", "forward", {0, 0, -1}, 4},
                          Case{"at: [3, 6.2, 2], BoxCollider: {size: [8, 0.4, 8]}", "up", {0, 1, 0}, 2}}) {
        SCOPED_TRACE(c.key);
        // Doubled braces come out of fmt as single ones. The one plain pair takes the obstacle's
        // fields, which bring their own balanced braces.
        LoadLevel(fmt::format("- {{use: Flying/Drone, at: [3, 0, 2], change: {{Body: {{QuadcopterBehavior: "
                              "{{moveType: Direct}}}}}}}}\n- {{name: Obstacle, {}}}",
                              c.obstacle));
        RunFor(2);
        const Vector3 start = DroneAt();
        Remote().OnHoldUIButton(c.key);
        // Four seconds are far more than the way to the obstacle takes, so an unlimited target
        // would by now be well beyond the permitted lead.
        RunFor(4);
        EXPECT_LT(Dot(DroneAt() - start, c.way), 2.5f) << "the obstacle holds the drone";
        EXPECT_LE(Dot(Named("Target").Position() - DroneAt(), c.way), c.lead + 0.01f);

        // The key is still held here. More than 4 units along the way can only be reached through
        // the place where the obstacle stood, so the target must have moved on again.
        Named("Obstacle").SetActive(false);
        RunFor(2);
        Remote().OnReleaseUIButton(c.key);
        EXPECT_GT(Dot(DroneAt() - start, c.way), 4) << "and the flight goes on once it is free";
    }
}

TEST_F(DroneRemote, TheGamepadFliesOnlyBeyondItsDeadZoneAndLeavesThePopupAlone) {
    LoadFlight();
    UseGamepad();
    // The on-screen handler is called while the pad is in use and must be ignored, or both kinds
    // of input would write the same axes.
    Remote().OnHoldUIButton("up");
    EXPECT_EQ(Remote()._controlAxis.y, 0) << "the keys do nothing under the gamepad";
    EXPECT_EQ(Remote().GetMarkup(RM::bindings->playerActions->ArrowUp), "<quad=controls_gamepad_arrowup>");

    // 0.21 is still swallowed, while 0.3 on one axis and 0.35 on the other each become a full 1
    // below: the tilt sets the direction but not the speed.
    Input::Send(InputEvent::GamepadStick(0, Stick::Left, {0, 0.21f}));
    RunFrames(2);
    EXPECT_EQ(Remote()._controlAxis, Vec3::ZERO) << "within the dead zone";
    Input::Send(InputEvent::GamepadStick(0, Stick::Left, {0.35f, 0.3f}));
    RunFrames(2);
    EXPECT_EQ(Remote()._controlAxis, Vector3(1, 0, 1)) << "a little tilt is a full step";
    // The right stick's vertical axis climbs, as the up key does.
    Input::Send(InputEvent::GamepadStick(0, Stick::Right, {0, 0.5f}));
    RunFrames(2);
    EXPECT_EQ(Remote()._controlAxis.y, 1);
    // Both sticks go back to the middle, so the drone isn't still flying when the popup is opened.
    Input::Send(InputEvent::GamepadStick(0, Stick::Left, {}));
    Input::Send(InputEvent::GamepadStick(0, Stick::Right, {}));
    RunFrames(2);

    PressPad(GamepadControl::Action3);
    EXPECT_TRUE(Audio::IsPlaying("Quadcopter Honk"));
    // Also lets the honk run out, because the check behind the popup needs silence to prove that
    // no second one was started.
    RunFor(1);
    EXPECT_FALSE(RM::cursorManager->cursorHole->IsActive() || RM::cursorManager->cursorNormal->IsActive())
        << "the cursor has nothing to point at";
    // Action4 asks to land, as the remote's quit key does. The popup gives the pad's cursor
    // something to point at, so one of the two cursor pictures comes back.
    PressPad(GamepadControl::Action4);
    ASSERT_TRUE(RM::nuvpopup->GetIsShowing());
    RunFrames(2);
    const CursorManager& cursor = *RM::cursorManager;
    EXPECT_TRUE(cursor.cursorNormal->IsActive() || cursor.cursorAction->IsActive())
        << "but it answers the question, from its first answer";
    EXPECT_EQ(RM::nuvpopup->textHeader->PlainText(), "Land the drone?");

    // Behind the popup the pad answers the popup alone.
    const Vector3 waiting = DroneAt();
    // The stick is pushed all the way and stays there for the whole second, yet neither the axes
    // nor the drone may react while the question is open.
    Input::Send(InputEvent::GamepadStick(0, Stick::Left, {0, 1}));
    PressPad(GamepadControl::Action3);
    RunFor(1);
    EXPECT_EQ(Remote()._controlAxis, Vec3::ZERO);
    EXPECT_FALSE(Audio::IsPlaying("Quadcopter Honk"));
    EXPECT_LT(Distance(DroneAt(), waiting), 0.3f);
}

TEST_F(DroneRemote, TheKeysPressItsOwnButtonsAndWaitBehindThePopup) {
    LoadFlight();
    // Sends one key change and runs two frames, so that each check below sees its effect.
    const auto key = [this](KeyCode code, bool down) {
        Input::Send(InputEvent::Key(code, down));
        RunFrames(2);
    };
    key(KeyCode::W, true);
    // Two keys are down together, one for z and one for y, so both parts of the axis have to be 1
    // at once.
    key(KeyCode::UpArrow, true);
    EXPECT_TRUE(Key("forward").GetIsHeld()) << "the key shows on the remote";
    EXPECT_EQ(Remote()._controlAxis, Vector3(0, 1, 1)) << "W flies on, and the arrow climbs";
    const Vector3 start = DroneAt();
    RunFor(1);
    key(KeyCode::W, false);
    key(KeyCode::UpArrow, false);
    EXPECT_EQ(Remote()._controlAxis, Vec3::ZERO);
    EXPECT_FALSE(Key("forward").GetIsHeld());
    EXPECT_GT(DroneAt().y, start.y + 0.3f);

    // D shifts the drone sideways along x while the right arrow turns it through the separate
    // rotation axis, so the two don't disturb each other.
    key(KeyCode::D, true);
    key(KeyCode::RightArrow, true);
    EXPECT_EQ(Remote()._controlAxis.x, 1);
    EXPECT_EQ(Remote()._rotationAxis, 1);
    key(KeyCode::D, false);
    key(KeyCode::RightArrow, false);
    EXPECT_EQ(Remote()._rotationAxis, 0);

    key(KeyCode::C, true);
    key(KeyCode::C, false);
    RunFor(0.5f);
    ASSERT_TRUE(RM::nuvpopup->GetIsShowing()) << "C asks to land";
    // S would set z to -1 if the popup didn't hold the remote back.
    key(KeyCode::S, true);
    EXPECT_EQ(Remote()._controlAxis, Vec3::ZERO) << "behind the question the keys fly nothing";
    key(KeyCode::S, false);
}

TEST_F(DroneRemote, QuitAsksAndLeavesForTheCreditsWithTheMotorStopped) {
    LoadFlight();
    HoldKey("quit", 0.1f);
    RunFor(0.5f);
    ASSERT_TRUE(RM::nuvpopup->GetIsShowing());
    EXPECT_EQ(RM::nuvpopup->textHeader->PlainText(), "Land the drone?");

    // The press is refused while the popup shows. The backward key is then worked through the
    // button itself, which goes round that refusal, so that DirectButtonUp has something to let go
    // of.
    Remote().DirectButtonDown("forward");
    EXPECT_FALSE(Key("forward").GetIsHeld()) << "nothing is pressed behind the popup";
    Key("backward").Do();
    Remote().DirectButtonUp("backward");
    EXPECT_FALSE(Key("backward").GetIsHeld()) << "but letting go still counts";

    // The answer is clicked at its place on the hud, so the popup's own button has to carry out
    // the landing.
    Input::Send(InputEvent::MouseMove(RM::hudCamera->WorldToScreenPoint(RM::nuvpopup->buttonYes->Owner().Position())));
    RunFrames(2);
    Click();
    // Checked right after the click, before the wait for the credits, because the completion has
    // to be stored while the level is still there.
    EXPECT_TRUE(RM::levelSettings->GetIsCompletionSaved()) << "landing finishes the level before it is left";
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("scn_credits"); }, 5));
    RunFor(0.5f); // The loop fades out.
    EXPECT_FALSE(Audio::IsPlaying("Quadcopter Loop"));
}

TEST_F(DroneRemote, WithoutADirectDroneItShowsAndSaysSo) {
    // Nothing named here supplies a drone, so the remote has to open without one and report
    // exactly one error.
    LoadLevel();
    Remote().SetUI(true, false);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Couldn't find a quadcopter in this scene")));
    EXPECT_TRUE(Remote().GetUIActive());
    Remote().OnHoldUIButton("left");
    EXPECT_EQ(Remote()._controlAxis.x, -1);
    // Runs frames with the axis still at -1, to show that the remote's update copes with having no
    // drone to move.
    RunFor(0.2f);
}

// The markup joins a platform part and an action part, and either may be empty: Windows and TvOS
// leave the first blank, Left on Switch leaves the second blank, and Android gets no markup at
// all.
TEST_F(DroneRemote, GlyphsFollowThePlatformAndThePad) {
    LoadLevel();
    NuvQuadcopterController& remote = Remote();
    const FGPlayerActions& actions = *RM::bindings->playerActions;
    struct Case {
        RuntimePlatform platform;
        const PlayerAction* action;
        std::string markup;
    };
    for (const Case& c : std::vector<Case>{{RuntimePlatform::Windows, &actions.ArrowUp, "<quad=controls__arrowup>"},
                                           {RuntimePlatform::PS4, &actions.Pause, "<quad=controls_ps4_pause>"},
                                           {RuntimePlatform::Switch, &actions.Left, "<quad=controls_switch_>"},
                                           {RuntimePlatform::Android, &actions.Interact, ""},
                                           {RuntimePlatform::TvOS, &actions.Back, "<quad=controls__back>"}}) {
        ApplicationUtil::spoofing().debugSpoofPlatform = true;
        ApplicationUtil::spoofing().debugPlatform = c.platform;
        EXPECT_EQ(remote.GetMarkup(*c.action), c.markup);
    }
    // The loop uses EXPECT, which doesn't leave the test, so the spoof is switched off again even
    // after a mismatch.
    ApplicationUtil::spoofing().debugSpoofPlatform = false;
    // The step keeps only the sign once the value is past 0.03: 0.03 itself still gives 0 and
    // -0.031 gives -1. That is far below the stick tilt of 0.21 that the gamepad test sees
    // ignored, so the dead zone there isn't this limit.
    for (const auto [value, step] : {std::pair{0.0f, 0.0f}, {0.03f, 0.0f}, {-0.031f, -1.0f}, {0.5f, 1.0f}})
        EXPECT_EQ(remote.CheckThresholdAxisValue(value), step) << value;
}
