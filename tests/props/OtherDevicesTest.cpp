/*
 * Presses a duck, drags blinds aside and presses their latch, by touch and then by gamepad within
 * one test. Each pass sets the device, restarts and loads its level; after that PressDownAt,
 * MoveTo and LetGo send the events of that device. A touch carries its own position, which _finger
 * keeps from one call to the next, while a gamepad press lands wherever the cursor has been
 * steered.
 */
#include "props/PropTest.h"
#include "props/dragging/PhysicsWindow.h"
#include "support/GamepadHand.h"

namespace {

/// The props that are pressed or dragged, worked without a mouse.
class OtherDevices : public PropTest {
protected:
    void PressDownAt(Vector3 point) {
        if (device == InputDevice::Touch) {
            Input::Send(InputEvent::TouchBegin(0, _finger = OnScreen(point)));
        } else {
            // The button event has no position, so the cursor has to arrive first.
            MoveTo(point);
            Input::Send(InputEvent::GamepadButton(0, GamepadControl::Action1, 1));
        }
        RunFrames();
    }

    void MoveTo(Vector3 point) {
        const Vector2 goal = OnScreen(point);
        // A finger covers 5 / fps of what is left in each frame: at 30 fps a sixth, so after two
        // seconds, or 60 frames, about 0.00002 of the way remains.
        Watch(2, [&] {
            if (device == InputDevice::Touch)
                Input::Send(InputEvent::TouchMove(0, _finger = Lerp(_finger, goal, 5 / fps)));
            else
                GamepadHand::SteerCursorTo(goal);
        });
    }

    void LetGo() {
        Input::Send(device == InputDevice::Touch ? InputEvent::TouchEnd(0, _finger)
                                                 : InputEvent::GamepadButton(0, GamepadControl::Action1, 0));
        RunFrames(2);
    }

    static constexpr InputDevice DEVICES[] = {InputDevice::Touch, InputDevice::Gamepad};
    InputDevice device{};

private:
    Vector2 _finger{};
};
AT_BOTH_RATES(OtherDevices);

// In both tests the thing lies behind the hole, so the press goes through the triggers over that.

TEST_P(OtherDevices, ADuckHonksOnceForAPressThatIsHeld) {
    for (const InputDevice each : DEVICES) {
        SCOPED_TRACE(each == InputDevice::Touch ? "touch" : "gamepad");
        device = each;
        Restart();
        LoadLevel("- {use: Machines/Duck, at: [0, 0, 3], scale: 3, remove: [FallState, Rigidbody]}");
        PressDownAt(At("Duck") + Vec3::UP * 0.75f);
        EXPECT_LT(Named("Duck").LocalScale().y, 2.9f);
        EXPECT_TRUE(Audio::IsPlaying("Duck Squeak"));
        RunFor(0.5f);
        LetGo();
        EXPECT_EQ(Named("Duck").LocalScale(), Vector3(3));
    }
}

TEST_P(OtherDevices, BlindsAreDraggedAsideAndTheLatchIsPressed) {
    for (const InputDevice each : DEVICES) {
        SCOPED_TRACE(each == InputDevice::Touch ? "touch" : "gamepad");
        device = each;
        Restart();
        LoadLevel("- {use: Machines/Blinds, at: [0, 0, 4]}\n- {use: Machines/Hand}");
        const PhysicsWindow& window = Named<PhysicsWindow>("Blinds");
        // A held puller is told by its raised drag, so the loose value is read before the press.
        const float looseDrag = Named<Rigidbody>("Puller").drag;
        PressDownAt(At("Puller"));
        MoveTo(At("Puller") + Vec3::RIGHT * 3.0f);
        EXPECT_GT(Named<Rigidbody>("Puller").drag, looseDrag) << "it is still held";
        LetGo();
        EXPECT_EQ(Named<Rigidbody>("Puller").drag, looseDrag);
        EXPECT_TRUE(window.open);

        PressDownAt(At("Latch"));
        LetGo();
        EXPECT_TRUE(window.screenOpen);
    }
}

} // namespace
