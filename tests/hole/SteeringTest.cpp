/*
 * Sends mouse, touch, gamepad and key events into a running level and measures where the hole goes
 * and which buttons get pressed. Events are sent first and take effect in the frames run after
 * them, so the number of frames between two events is part of what a test says. OnScreen turns a
 * place in the level into the pixels that an event needs, and RM::holePos gives the outcome. For
 * buttons, a recording component counts the calls it gets, and its totals run on through the whole
 * test.
 */
#include "core/buttons/Button.h"
#include "hole/TeleportHole.h"
#include "hole/input/HolePositionRaycast.h"
#include "platform/input/pointer/CanvasButton.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"
#include "support/GamepadHand.h"
#include "support/LevelTest.h"

namespace {

// Counts the calls a Button receives, so a test can tell a press, a hold and a release apart. The
// counts are never reset.
class RecordingButton final : public Button {
public:
    int presses = 0, holds = 0, releases = 0;

    void Do() override { ++presses; }
    // The raised count converts to true, so the button reports every hold as handled.
    bool Hold() override { return ++holds; }
    void Up() override { ++releases; }
};

// Registration lets the level texts below create the component by name, as in `RecordingButton:
// {}`.
REGISTER_COMPONENT(RecordingButton, BASE(Button));

using Steering = LevelTest;

TEST_F(Steering, FollowsTheHandEvenlyAtAnyFrameRate) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(rate);
        Restart();
        fps = rate;
        LoadLevel();
        SteerTo({-5, 0, 0});
        ASSERT_LT(HoleDistanceTo({-5, 0, 0}), 0.15f);

        constexpr float SPEED = 5;
        // The drag starts on the hole itself, so there is no gap to close at first that would
        // spoil the speed measured later.
        Vector3 hand = RM::holePos;
        Input::Send(InputEvent::MouseMove(OnScreen(hand)));
        Input::Send(InputEvent::Mouse(MouseButton::Left, true));
        // Gives the press a frame of its own before the hand starts to move.
        RunFrames();
        for (float time = 0; time < 1.8f; time += 1 / fps) {
            const float before = RM::holePos.x;
            // The hand covers the same distance per second at any rate: 5 / 30 = 0.17 a frame at
            // 30 frames a second, and 5 / 144 = 0.035 at 144.
            hand.x += SPEED / fps;
            Input::Send(InputEvent::MouseMove(OnScreen(hand)));
            RunFrames();
            // The first 0.6 s are left out, as the hole is still getting up to speed.
            if (time > 0.6f) {
                ASSERT_NEAR((RM::holePos.x - before) * fps, SPEED, 0.15f * SPEED) << "at " << time;
                // Distance divided by speed gives the delay: at a speed of 5, the limit of 0.2 s
                // means less than 1 unit behind.
                ASSERT_LT(HoleDistanceTo(hand) / SPEED, 0.2f) << "seconds behind";
            }
        }
    }
}

TEST_F(Steering, AFingerMovesTheHoleFromWhereItStood) {
    LoadLevel();
    // The finger lands away from the hole, which must not jump to it.
    const Vector2 finger{900, 200};
    Input::Send(InputEvent::TouchBegin(0, finger));
    RunFor(0.5f);
    EXPECT_EQ(RM::raycast->GetScheme(), ControlScheme::Phone);
    EXPECT_LT(HoleDistanceTo(Vec3::ZERO), 0.05f);

    // The finger moves by the pixels that separate the hole from (-3, 2), not to that place. Both
    // points are taken at the hole's own height, so the difference is purely sideways.
    Input::Send(InputEvent::TouchMove(0, finger + OnScreen({-3, RM::holePos.y, 2}) - OnScreen(RM::holePos)));
    RunFor(1);
    EXPECT_LT(HoleDistanceTo({-3, 0, 2}), 0.2f);
}

TEST_F(Steering, AFlingNeitherBreaksTheSpeedLimitNorLeavesThePicture) {
    LoadLevel();
    Input::Send(InputEvent::MouseMove(OnScreen(RM::holePos)));
    Input::Send(InputEvent::Mouse(MouseButton::Left, true));
    // The press has to be seen on the hole before the mouse leaps away.
    RunFrames();
    // The target is far beyond the right edge of the picture, which is 1280 wide.
    Input::Send(InputEvent::MouseMove({4000, 360}));
    float fastest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        fastest = std::max(fastest, Length(RM::holeMovement->GetRigidbody()->Velocity()));
    }
    // The check is two-sided: the fling has to reach the limit as well as not exceed it.
    EXPECT_NEAR(fastest, HoleMovement::MAX_VELOCITY, 0.1f);
    EXPECT_GT(RM::holePos.x, 6);
    EXPECT_LT(OnScreen(RM::holePos).x, 1280);
}

TEST_F(Steering, TheDeviceUsedLastSteersAndTheKeysSteerAsTheStick) {
    LoadLevel();
    Input::Send(InputEvent::GamepadConnected(0));
    RunFor(2.5f);
    // Connecting a gamepad isn't using it, so the scheme doesn't change yet.
    EXPECT_EQ(RM::raycast->GetScheme(), ControlScheme::PhoneSpoofWithMouse);

    Input::Send(InputEvent::GamepadStick(0, Stick::Left, {0.7f, 0.7f}));
    RunFor(0.7f);
    EXPECT_GT(RM::holePos.x, 1.5f);
    EXPECT_GT(RM::holePos.z, 1.5f);

    Input::Send(InputEvent::GamepadStick(0, Stick::Left, {0, 0}));
    RunFor(0.5f);
    const Vector3 padParked = RM::holePos;
    // The first round presses both keys and the second releases them. One is an arrow and the
    // other a letter, and together they steer left and down.
    for (const bool pressed : {true, false}) {
        Input::Send(InputEvent::Key(KeyCode::LeftArrow, pressed));
        Input::Send(InputEvent::Key(KeyCode::S, pressed));
        RunFor(0.6f);
    }
    EXPECT_EQ(RM::raycast->GetScheme(), ControlScheme::Gamepad);
    EXPECT_LT(RM::holePos.x, padParked.x - 1.5f);
    EXPECT_LT(RM::holePos.z, padParked.z - 1.5f);

    const Vector3 parked = RM::holePos;
    Input::Send(InputEvent::MouseMove({100, 100}));
    RunFor(0.5f);
    // Moving the mouse is enough to change the scheme, but without a button held it must not pull
    // the hole along.
    EXPECT_EQ(RM::raycast->GetScheme(), ControlScheme::PhoneSpoofWithMouse);
    EXPECT_LT(HoleDistanceTo(parked), 0.1f) << "a nudge of the mouse moved it";

    SteerTo({-2, 0, 0});
    EXPECT_LT(HoleDistanceTo({-2, 0, 0}), 0.15f);
}

TEST_F(Steering, ItSlidesAlongAFenceAndStandsStillWhileDisabled) {
    LoadLevel("- {use: Level/Fence, at: [0, 0, 3], scale: [30, 1, 1]}");
    // The goal lies behind the fence, which is stretched along x to leave no way round. The hole
    // still reaches x = 4 but stops at z = 2.5 - 0.6 = 1.9.
    SteerTo({4, 0, 7});
    EXPECT_NEAR(RM::holePos.x, 4, 0.2f);
    EXPECT_NEAR(RM::holePos.z, 2.5f - 0.6f, 0.15f);

    const Vector3 stopped = RM::holePos;
    RM::holeMovement->DisableMovement(true);
    SteerTo({-4, 0, 0});
    RM::holeMovement->DisableMovement(false);
    // Time runs on after movement is enabled again, to show that the hole doesn't set off for the
    // goal it was given while disabled.
    RunFor(0.5f);
    EXPECT_LT(HoleDistanceTo(stopped), 0.1f);
}

// The second call comes at 0.5 s and replaces the first. At 1.3 s the first would have arrived,
// but the hole is still hidden, because the second is due at 1.5 s. By 2.3 s it stands at the
// destination.
TEST_F(Steering, OnlyTheLastTeleportArrives) {
    LoadLevel("- {name: Far, TeleportHole: {destination: [4, 0, 3]}}");
    Named<TeleportHole>("Far").TimedTeleport(1);
    RunFor(0.5f);
    Named<TeleportHole>("Far").TimedTeleport(1);
    RunFor(0.8f);
    EXPECT_TRUE(RM::holeScale->GetIsHidden());
    RunFor(1);
    EXPECT_FALSE(RM::holeScale->GetIsHidden());
    EXPECT_LT(HoleDistanceTo({4, 0, 3}), 0.01f);
}

TEST_F(Steering, ASnapSendsTheHoleToTheGroundUnderTheRayAndAPrespawnHoleIgnoresDrags) {
    LoadLevel();
    HolePositionRaycast& input = *World::Find<HolePositionRaycast>();
    input.OnHoleSnap(RM::mainCamera->ScreenPointToRay(OnScreen({3, 0, 2})));
    RunFor(1);
    EXPECT_LT(HoleDistanceTo({3, 0, 2}), 0.15f);
    // This ray starts above the ground and points up, so it can't hit it.
    input.OnHoleSnap(Ray{{0, 5, 0}, Vec3::UP});
    RunFor(1);
    EXPECT_LT(HoleDistanceTo({3, 0, 2}), 0.15f) << "a ray that meets no ground leaves it be";

    // The hole's own parts are passed again, so the last argument is all that changes: with true
    // the hole ignores the drag, and with false it follows once more.
    input.ChangeTargetHole(RM::holeMovement, RM::holeContents, RM::holeScale, true);
    SteerTo({-3, 0, 2});
    EXPECT_LT(HoleDistanceTo({3, 0, 2}), 0.15f);
    input.ChangeTargetHole(RM::holeMovement, RM::holeContents, RM::holeScale, false);
    SteerTo({-3, 0, 2});
    EXPECT_LT(HoleDistanceTo({-3, 0, 2}), 0.15f);
}

TEST_F(Steering, AButtonIsHeldAndReleasedOnlyByThePressThatBeganOnIt) {
    LoadLevel("- {name: Bell, at: [4, 1, 2], layer: Button, BoxCollider: {}, RecordingButton: {}}");
    const RecordingButton& bell = Named<RecordingButton>("Bell");
    // Returns the running totals, not those of this drag alone. The first frame takes the press,
    // the next three can each count a hold, and the last two take the release.
    const auto drag = [&](Vector3 from, Vector3 to) {
        Input::Send(InputEvent::TouchBegin(0, OnScreen(from)));
        RunFrames();
        Input::Send(InputEvent::TouchMove(0, OnScreen(to)));
        RunFrames(3);
        Input::Send(InputEvent::TouchEnd(0, OnScreen(to)));
        RunFrames(2);
        return std::array{bell.presses, bell.holds, bell.releases};
    };
    const Vector3 on = bell.Owner().Position(), off{-2, 0, 0};

    // The extra parentheses keep the macro from splitting the array at its commas.
    EXPECT_EQ(drag(on, on), (std::array{1, 3, 1}));
    // Sliding off ends the press without a hold or a release, so only the first number grows. A
    // drag that starts elsewhere and ends on the button changes nothing.
    EXPECT_EQ(drag(on, off), (std::array{2, 3, 1}));
    EXPECT_EQ(drag(off, on), (std::array{2, 3, 1}));
}

TEST_F(Steering, TheGamepadsCursorPressesWhatItIsOver) {
    LoadLevel("- {name: Kiosk, Canvas: {}, children: [{name: Buy, at: [4, 0, 0], CanvasButton: {size: 4}}]}");
    int presses = 0;
    Named<CanvasButton>("Buy").onClick.Add(Named("Buy"), [&] { ++presses; });
    // One whole press, down and up, with frames after each so that both are seen.
    const auto press = [&] {
        for (const float value : {1.0f, 0.0f}) {
            Input::Send(InputEvent::GamepadButton(0, GamepadControl::Action1, value));
            RunFrames(3);
        }
    };
    Input::Send(InputEvent::GamepadConnected(0));
    // The cursor isn't over the button yet, so this press must not count.
    press();
    EXPECT_EQ(presses, 0);

    Input::Send(InputEvent::GamepadStick(0, Stick::Left, {1, 0}));
    // x = 3 is short of the button's centre at 4 but already within its size of 4.
    ASSERT_TRUE(RunUntil([] { return RM::raycast->GetCursorPosition().x > OnScreen({3, 0, 0}).x; }, 1));
    Input::Send(InputEvent::GamepadStick(0, Stick::Left, {0, 0}));
    press();
    EXPECT_EQ(presses, 1);
}

// A thin post in the distance is narrower than a stick or the keys can hold the cursor still on.
TEST_F(Steering, TheGamepadsCursorPressesWhatLiesUnderItsDiscAndWhatItsCentreIsOverFirst) {
    LoadLevel(
        "- {name: Post, at: [2, 1.5, 6], layer: Button, BoxCollider: {size: [0.1, 3, 0.1]}, RecordingButton: {}}\n"
        "- {name: Gate, at: [9, 1.5, 6], layer: Button, BoxCollider: {size: [0.1, 3, 0.1]}, RecordingButton: {}}");
    const RecordingButton &post = Named<RecordingButton>("Post"), &gate = Named<RecordingButton>("Gate");
    const Camera& camera = *RM::mainCamera;
    // REACH is a fraction of the screen's height, and this is the disc's radius in pixels.
    const float reach = GamepadCursor::REACH * static_cast<float>(Screen::Height());
    ASSERT_TRUE(RunUntil([&] { return GamepadHand::SteerCursorTo(OnScreen(post.Owner().Position())); }, 3));
    RunFor(0.3f);
    // The stick rests a few pixels from where it was steered: the posts are set by where it rests.
    const Vector3 cursor = RM::raycast->GetCursorPosition(), there = camera.WorldToScreenPoint(post.Owner().Position());
    // Places a post sideways from the cursor by `offset` radii, at the depth where Post first
    // stood, so its width in pixels stays about the same.
    const auto standAt = [&](const char* name, float offset) {
        Named(name).SetPosition(camera.ScreenToWorldPoint(Vector3(cursor.x + offset * reach, cursor.y, there.z)));
    };
    // The difference is the number of pixels that one unit to the right covers. Times 0.1, the
    // box's width, it gives the width of a post.
    ASSERT_LT(0.1f * (OnScreen(post.Owner().Position() + Vec3::RIGHT).x - there.x), reach / 4)
        << "the posts must be thinner than the disc";

    // What lies under the centre wins over what the disc merely touches, as the first two cases
    // show both ways round. At 0.9 radii a post is within reach, on either side, and at 1.3 it
    // isn't.
    const struct {
        float post, gate; ///< Pixels from the cursor, in radii of the disc.
        int posts, gates;
    } cases[] = {{0, 0.5f, 1, 0}, {0.5f, 0, 0, 1}, {0.9f, 1.6f, 1, 0}, {-0.9f, -1.6f, 1, 0}, {1.3f, 2, 0, 0}};
    for (const auto& [postAt, gateAt, posts, gates] : cases) {
        SCOPED_TRACE(postAt);
        standAt("Post", postAt);
        standAt("Gate", gateAt);
        // The totals run on from case to case, so each one compares against what stood before.
        const std::array before{post.presses, gate.presses};
        for (const float value : {1.0f, 0.0f}) {
            Input::Send(InputEvent::GamepadButton(0, GamepadControl::Action1, value));
            RunFrames(3);
        }
        EXPECT_EQ(post.presses - before[0], posts);
        EXPECT_EQ(gate.presses - before[1], gates);
        EXPECT_EQ(post.releases + gate.releases, post.presses + gate.presses) << "each press is released";
    }

    // The mouse presses its one point.
    standAt("Post", 0.5f);
    Input::Send(InputEvent::MouseMove(Vector2(cursor)));
    Input::Send(InputEvent::Mouse(MouseButton::Left, true));
    Input::Send(InputEvent::Mouse(MouseButton::Left, false));
    RunFrames(3);
    // Still the 3 presses from the first, third and fourth cases: the click at the cursor's centre
    // misses a post that stands half a radius away.
    EXPECT_EQ(post.presses, 3);
}

// A tab sunk below the screen's edge is disabled, and must not eat the press that launches.
TEST_F(Steering, ADisabledButtonIsNotPressedAndLetsThePressThrough) {
    LoadLevel("- {name: Bell, at: [4, 1, 2], layer: Button, BoxCollider: {}, RecordingButton: {}}");
    RecordingButton& bell = Named<RecordingButton>("Bell");
    WorldButtonPresses presses;
    for (const bool enabled : {false, true}) {
        bell.SetEnabled(enabled);
        // The first part talks to the press logic directly, without input events. Offer returns
        // whether the button took the press, and false leaves it for something else.
        presses.BeginPress(0);
        EXPECT_EQ(presses.Offer(bell.Owner(), TouchType::Down, 0, ControlScheme::Gamepad), enabled);
        EXPECT_EQ(bell.presses, enabled ? 1 : 0);
    }
    bell.SetEnabled(false);
    const Vector2 on = OnScreen(bell.Owner().Position());
    Input::Send(InputEvent::MouseMove(on));
    Input::Send(InputEvent::Mouse(MouseButton::Left, true));
    Input::Send(InputEvent::Mouse(MouseButton::Left, false));
    RunFrames(3);
    // The 1 comes from the enabled round of the loop, and the click on the disabled button adds
    // nothing.
    EXPECT_EQ(bell.presses, 1) << "a click on it";
}

TEST_F(Steering, TheGamepadHonksAToyOnceForEachPress) {
    LoadLevel("- {name: Horn, at: [0, 1, 0], BoxCollider: {size: 4}, Honker: {}}");
    Input::Send(InputEvent::GamepadConnected(0));
    for (int press = 0; press < 2; ++press) {
        Input::Send(InputEvent::GamepadButton(0, GamepadControl::Action1, 1));
        RunFrames(3);
        EXPECT_LT(Named("Horn").LocalScale().y, 0.95f);
        // The button is still down here. The toy is squashed at first and must spring back to full
        // size by itself, without honking again until the next press.
        RunFor(0.5f);
        EXPECT_EQ(Named("Horn").LocalScale(), Vec3::ONE);
        Input::Send(InputEvent::GamepadButton(0, GamepadControl::Action1, 0));
        RunFrames(2);
    }
}

TEST_F(Steering, BlockerRaysKeepTheTargetClearOfAFence) {
    LoadLevel("- {use: Level/Fence, at: [0, 0, 3], scale: [30, 1, 1]}");
    RM::holeMovement->_useRaycastBlocker = true;
    SteerTo({2, 0, 2.2f});
    // The fence stops the hole by contact at 0.6 short of z = 2.5. With blocker rays the target
    // itself is held 1 short, at z = 1.5, although 2.2 was asked for.
    EXPECT_LT(HoleDistanceTo({2, 0, 2.5f - 1}), 0.15f);
}

TEST_F(Steering, AClickOrATapShorterThanAFrameStillCounts) {
    // At 30 frames a second a frame lasts 33 ms. Press and release are sent with no frame between
    // them, so both fall into the same one.
    fps = 30;
    LoadLevel("- {name: Bell, at: [4, 1, 2], layer: Button, BoxCollider: {}, RecordingButton: {}}");
    const RecordingButton& bell = Named<RecordingButton>("Bell");
    const Vector2 on = OnScreen(bell.Owner().Position());
    Input::Send(InputEvent::MouseMove(on));
    Input::Send(InputEvent::Mouse(MouseButton::Left, true));
    Input::Send(InputEvent::Mouse(MouseButton::Left, false));
    RunFrames(3);
    Input::Send(InputEvent::TouchBegin(0, on));
    Input::Send(InputEvent::TouchEnd(0, on));
    RunFrames(3);
    // One press from the mouse and one from the finger, and each must also have its release.
    EXPECT_EQ(bell.presses, 2);
    EXPECT_EQ(bell.releases, 2);
}

} // namespace
