/*
 * Feeds made-up keyboard, mouse, touch, gamepad and window events to Input and checks what a game
 * sees in the following frames, both directly and through bound actions. Presses, releases and
 * touch phases hold for single frames, so the split into Send and RunFrames calls is part of what
 * is tested. Events in one Send arrive together before the same frame; events that must be seen
 * apart need a Send each. Gestures and the last used device are derived from the same events.
 */
#include "platform/input/Input.h"
#include "platform/input/Gestures.h"
#include "platform/input/PlayerActionSet.h"
#include "platform/render/Screen.h"
#include "platform/system/Haptics.h"
#include "support/WorldTest.h"

using namespace testing;
using Event = InputEvent;

class InputTest : public WorldTest {
protected:
    void Send(std::initializer_list<Event> events) {
        for (const Event& event : events)
            Input::Send(event);
        RunFrames();
    }
};

struct TestActions : PlayerActionSet {
    PlayerAction& Jump = CreateAction("Jump");
    PlayerAction& Left = CreateAction("Left");
    PlayerAction& Right = CreateAction("Right");
    // Has to stand below Left and Right: members are initialised in order of declaration, and the
    // axis is handed both references.
    PlayerAxisAction Walk{Left, Right};

    // Jump starts with three bindings, a number the test of listening relies on.
    TestActions() {
        Jump.AddDefaultBinding(KeyCode::Space);
        Jump.AddDefaultBinding(MouseButton::Left);
        Jump.AddDefaultBinding(GamepadControl::Action1);
        Left.AddDefaultBinding(GamepadControl::LeftStickLeft);
        Right.AddDefaultBinding(GamepadControl::LeftStickRight);
    }
};

TEST_F(InputTest, APressReleasedWithinOneFrameIsSeenOverTwo) {
    const TestActions actions;
    Send({Event::GamepadConnected(4)});
    const std::pair<Event, Event> presses[] = {
        {Event::Key(KeyCode::Space, true), Event::Key(KeyCode::Space, false)},
        {Event::Mouse(MouseButton::Left, true), Event::Mouse(MouseButton::Left, false)},
        {Event::GamepadButton(4, GamepadControl::Action1, 1), Event::GamepadButton(4, GamepadControl::Action1, 0)},
    };
    for (const auto& [down, up] : presses) {
        // Both events come before one frame. The first frame reports the press, the release is
        // held back to the second, and in the third WasReleased is over. Without the delay a quick
        // tap would be lost.
        Send({down, up});
        EXPECT_TRUE(actions.Jump.WasPressed() && actions.Jump.IsPressed() && Input::AnyIsPressed());
        RunFrames();
        EXPECT_TRUE(actions.Jump.WasReleased() && !Input::AnyIsPressed());
        RunFrames();
        EXPECT_FALSE(actions.Jump.WasReleased());
    }
}

TEST_F(InputTest, FingersGoThroughTheirPhasesAndNeverActAsAMouse) {
    // Finger 7 begins and moves before the same frame. It is first shown as Began at (10, 10)
    // without a delta; the move to (15, 10) follows one frame later with a delta of (5, 0).
    Send({Event::TouchBegin(7, {10, 10}), Event::TouchBegin(3, {90, 90}), Event::TouchMove(7, {15, 10})});
    EXPECT_THAT(Input::Touches(),
                ElementsAre(Touch{7, {10, 10}, {}, TouchPhase::Began}, testing::Field(&Touch::fingerId, 3)));
    EXPECT_TRUE(Input::Button("Touch1").WasPressed() && Input::Button("Touch2").WasPressed());
    EXPECT_FALSE(Input::Mouse(MouseButton::Left).IsPressed());
    RunFrames();
    EXPECT_THAT(Input::Touches(), ElementsAre(Touch{7, {15, 10}, {5, 0}, TouchPhase::Moved},
                                              testing::Field(&Touch::phase, TouchPhase::Stationary)));
    Send({Event::TouchEnd(7, {20, 10})});
    // An ended touch stays in the list for one frame, so that its end can be seen, and is gone in
    // the next.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::Pointer().WasReleased());
    RunFrames();
    EXPECT_THAT(Input::Touches(), ElementsAre(testing::Field(&Touch::fingerId, 3)));
    // The pointer stays where the last finger left it.
    EXPECT_EQ(Input::PointerPosition(), Vector3(20, 10, 0));
}

TEST_F(InputTest, TheDeviceUsedLastIsTheOneUsedOnPurpose) {
    // The steps build on each other, so their order matters. A stick at 0.22 and a mouse moved to
    // (2, 2) are too slight to count as use, and neither plugging in a gamepad nor letting go of a
    // key changes the device. Unplugging the gamepad matters only while it is the device in use:
    // then the mouse takes over, otherwise the keyboard stays.
    const std::pair<Event, InputDevice> steps[] = {
        {Event::GamepadConnected(1), InputDevice::Mouse},
        {Event::GamepadStick(1, Stick::Left, {0.22f, 0}), InputDevice::Mouse},
        {Event::GamepadStick(1, Stick::Left, {1, 0}), InputDevice::Gamepad},
        {Event::MouseMove({2, 2}), InputDevice::Gamepad},
        {Event::MouseMove({50, 2}), InputDevice::Mouse},
        {Event::TouchBegin(0, {}), InputDevice::Touch},
        {Event::GamepadButton(1, GamepadControl::Action2, 1), InputDevice::Gamepad},
        {Event::Key(KeyCode::Escape, true), InputDevice::Keyboard},
        {Event::Key(KeyCode::Escape, false), InputDevice::Keyboard},
        {Event::Mouse(MouseButton::Left, true), InputDevice::Mouse},
        {Event::Key(KeyCode::Space, true), InputDevice::Keyboard},
        {Event::GamepadDisconnected(1), InputDevice::Keyboard},
        {Event::GamepadConnected(1), InputDevice::Keyboard},
        {Event::GamepadStick(1, Stick::Left, {1, 0}), InputDevice::Gamepad},
        {Event::GamepadDisconnected(1), InputDevice::Mouse},
    };
    for (const auto& step : steps) {
        Send({step.first});
        // The difference of the two addresses is the index of the step, counted from 0.
        EXPECT_EQ(Input::LastDevice(), step.second) << "step " << &step - steps;
    }
}

TEST_F(InputTest, AxesFollowTheActiveGamepadUntilItIsUnplugged) {
    const TestActions actions;
    // Two gamepads are connected but only the second is moved, which makes it the active one.
    Send({Event::GamepadConnected(1), Event::GamepadConnected(2), Event::GamepadStick(2, Stick::Left, {-0.6f, 0.8f}),
          Event::GamepadStick(2, Stick::Right, {0.1f, 0.1f})});
    EXPECT_NEAR(Input::Axis("Horizontal"), -0.6f, 1e-4f);
    // The axis grows downwards while the stick grows upwards, hence the change of sign.
    EXPECT_NEAR(Input::Axis("Vertical"), -0.8f, 1e-4f);
    // A tilt of 0.1 each way lies in the dead zone and reads as exactly 0.
    EXPECT_EQ(Input::Axis("VerticalRight"), 0);
    EXPECT_NEAR(actions.Walk.Value(), -0.6f, 1e-4f);

    Haptics::Service().Pulse();
    EXPECT_GT(Input::RumbleIntensity(), 0);
    RunFor(0.2f);
    EXPECT_EQ(Input::RumbleIntensity(), 0);

    Send({Event::GamepadDisconnected(2)});
    // The stick was still tilted when its gamepad went, so the axis has to be cleared and the
    // bound action has to report a release.
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_TRUE(actions.Walk.WasReleased());
}

TEST_F(InputTest, TheArrowKeysAndWASDSteerAsTheStickDoes) {
    using enum KeyCode;
    const struct {
        std::vector<KeyCode> held;
        Vector2 stick;
        // Downwards is positive: UpArrow gives -1 and a stick pushed up by 0.8 gives -0.8, so with
        // DownArrow held the sum is 1 - 0.8 = 0.2. W with the same stick would be -1.8 and is
        // limited to -1.
        float horizontal, vertical;
    } cases[] = {
        {{RightArrow}, {}, 1, 0},
        {{A}, {}, -1, 0},
        {{UpArrow}, {}, 0, -1},
        {{S, LeftArrow}, {}, -1, 1},
        {{D, RightArrow}, {}, 1, 0},   // Both hands on one side are no faster.
        {{LeftArrow, D}, {}, 0, 0},    // Opposite sides cancel.
        {{W}, {0.6f, 0.8f}, 0.6f, -1}, // Keys and stick add up, to full tilt at most.
        {{DownArrow}, {0.6f, 0.8f}, 0.6f, 0.2f},
    };
    Send({Event::GamepadConnected(1)});
    for (const auto& [held, stick, horizontal, vertical] : cases) {
        SCOPED_TRACE(fmt::format("holding {} keys, stick at {}, {}", held.size(), stick.x, stick.y));
        // Sent even when it is zero, as the stick otherwise keeps the tilt of the case before.
        Send({Event::GamepadStick(1, Stick::Left, stick)});
        for (const KeyCode key : held)
            Input::Send(Event::Key(key, true));
        RunFrames();
        EXPECT_NEAR(Input::Axis("Horizontal"), horizontal, 1e-4f);
        EXPECT_NEAR(Input::Axis("Vertical"), vertical, 1e-4f);
        EXPECT_EQ(Input::Axis("HorizontalRight"), 0) << "the keys are not the right stick";
        // The keys are let go so that the next case holds only its own.
        for (const KeyCode key : held)
            Input::Send(Event::Key(key, false));
        RunFrames();
    }
}

TEST_F(InputTest, WindowEventsReachTheGame) {
    std::vector<bool> announced;
    Input::FocusChanged().Subscribe(World::Create("Listener"), [&](bool focused) { announced.push_back(focused); });
    Send({Event::Key(KeyCode::W, true), Event::TouchBegin(0, {})});
    // Losing the focus releases held keys and cancels touches, since their real ends may go to
    // another window. The repeated event must not be announced again.
    Send({Event::Focus(false), Event::Focus(false)});
    EXPECT_TRUE(Input::Key(KeyCode::W).WasReleased());
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);

    Send({Event::Focus(true), Event::Resize(901, 555), Event::Quit()});
    EXPECT_THAT(announced, ElementsAre(false, true));
    EXPECT_EQ(Screen::Width(), 901);
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(InputTest, ListeningBindsTheNextFreeControlUpToTheLimit) {
    TestActions actions;
    int rejections = 0;
    // Jump has three bindings by default, so a limit of 4 leaves room for one more.
    actions.listenOptions.maxBindings = 4;
    actions.listenOptions.onBindingRejected = [&](auto&&...) { ++rejections; };
    // Returning false turns Escape down without ending the listening; the same call goes on to
    // bind J.
    actions.listenOptions.onBindingFound = [](auto&, const InputBinding& found) { return found != KeyCode::Escape; };
    actions.ListenForBinding(actions.Jump);
    for (KeyCode key : {KeyCode::Escape, KeyCode::Space, KeyCode::J, KeyCode::K})
        Send({Event::Key(key, true)});
    // The limit is reached by now, so L is not bound and J stays the last binding.
    actions.ListenForBinding(actions.Jump);
    Send({Event::Key(KeyCode::L, true)});

    EXPECT_EQ(actions.Jump.Bindings().size(), 4u);
    EXPECT_EQ(actions.Jump.Bindings().back().Name(), "J");
    EXPECT_EQ(rejections, 2);
}

TEST_F(InputTest, OnlyAQuickLongStrokeIsASwipe) {
    // Angles are in degrees, anticlockwise from the right, with y upwards: a stroke down is 270.
    // The third stroke is too short for a swipe and the fourth takes too long.
    const struct {
        Vector2 travel;
        float seconds;
        std::optional<int> angle;
    } strokes[] = {{{-200, 0}, 0.2f, 180}, {{0, -200}, 0.2f, 270}, {{20, 0}, 0.2f, {}}, {{200, 0}, 1, {}}};
    const Vector2 start(600, 400);
    for (const auto& stroke : strokes) {
        Send({Event::TouchBegin(0, start)});
        // The delta of the drag is measured from where the finger went down, so it equals the
        // whole travel.
        Send({Event::TouchMove(0, start + stroke.travel)});
        EXPECT_EQ(Gestures::CurrentDrag().value().delta, stroke.travel);
        RunFor(stroke.seconds);
        Send({Event::TouchEnd(0, start + stroke.travel)});
        EXPECT_EQ(Gestures::CurrentDrag().value().phase, Drag::Phase::Ended);
        const std::optional<Swipe>& swipe = Gestures::CurrentSwipe();
        // Comparing optionals also fails when a swipe appears where none is expected. Rounding
        // takes out the small error of the computed angle.
        EXPECT_EQ(swipe ? std::optional(RoundToInt(swipe->angle)) : std::nullopt, stroke.angle);
        RunFrames();
        // A finished drag and its swipe last for one frame only.
        EXPECT_FALSE(Gestures::CurrentSwipe() || Gestures::CurrentDrag());
    }
}
