/*
 * Passes SDL events and a virtual gamepad through SdlInput and checks what Input reports. Pump
 * keeps the order this needs: sdl.Update takes in what SDL has pending, then a frame makes it
 * visible to the game. The tests therefore push events or set the gamepad first, pump, and only
 * then look.
 */
#include "platform/input/SdlInput.h"
#include "platform/input/Input.h"
#include "support/WorldTest.h"

#include <SDL2/SDL.h>

class SdlInputTest : public WorldTest {
protected:
    // The offscreen driver needs no display. The member sdl is constructed before this body runs
    // and destroyed after SDL_VideoQuit, so neither its constructor nor its destructor may count
    // on video.
    SdlInputTest() { SDL_VideoInit("offscreen"); }
    ~SdlInputTest() override { SDL_VideoQuit(); }

    void Pump() {
        sdl.Update();
        RunFrames();
    }

    // SDL copies the event into its queue, so the address of the parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    SdlInput sdl;
};

TEST_F(SdlInputTest, KeysMouseAndFingersArriveWithTheOriginAtTheBottomLeft) {
    SDL_Event key{.type = SDL_KEYDOWN}, click{.type = SDL_MOUSEBUTTONDOWN}, finger{.type = SDL_FINGERDOWN};
    key.key.keysym.scancode = SDL_SCANCODE_COMMA;
    click.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_RIGHT, SDL_PRESSED, 1, 0, 100, 20};
    // SDL gives fingers as fractions of the window from the top left: 0.25 * 1280 = 320 and (1 -
    // 0.75) * 720 = 180. The click at 20 from the top likewise becomes 700. The finger's id does
    // not fit into 32 bits.
    finger.tfinger = {SDL_FINGERDOWN, 0, 1, 1ll << 40, 0.25f, 0.75f, 0, 0, 1, 0};
    SDL_Event madeFromTouch = click;
    // SDL marks mouse events it makes from touches with this id. They must be ignored, or a finger
    // would also press the left button.
    madeFromTouch.button.which = SDL_TOUCH_MOUSEID;
    madeFromTouch.button.button = SDL_BUTTON_LEFT;
    for (const SDL_Event& event : {key, click, finger, madeFromTouch})
        Push(event);
    Pump();

    EXPECT_TRUE(Input::Key(KeyCode::Comma).WasPressed());
    EXPECT_TRUE(Input::Mouse(MouseButton::Right).WasPressed());
    EXPECT_FALSE(Input::Mouse(MouseButton::Left).IsPressed());
    EXPECT_EQ(Input::MousePosition(), Vector3(100, 700, 0));
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(320, 180));
}

TEST_F(SdlInputTest, AGamepadIsPluggedInSteersRumblesAndIsUnplugged) {
    // Static, because the callback is a plain function pointer and its lambda can't capture.
    static int motorSpeed;
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.Rumble = [](void*, Uint16 low, Uint16) { return motorSpeed = low, 0; };
    const int index = SDL_JoystickAttachVirtualEx(&description);
    // SDL finds a joystick by its instance id only once it is open, and this Pump is what opens
    // it.
    Pump();
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(pad, nullptr);
    Pump();

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    Pump();
    EXPECT_NEAR(Input::Axis("Vertical"), 1, 0.01f);
    EXPECT_TRUE(Input::Button("joystick button 2").WasPressed());

    // The rumble lasts 0.01 seconds, so the motor runs after the first Pump and has stopped by the
    // second.
    Input::Rumble(1, 0.01f);
    Pump();
    EXPECT_EQ(motorSpeed, SDL_MAX_UINT16);
    Pump();
    EXPECT_EQ(motorSpeed, 0);

    // Compared with the count before, so that a real gamepad on the machine does no harm.
    const size_t connected = Input::Gamepads().size();
    SDL_JoystickDetachVirtual(index);
    Pump();
    EXPECT_EQ(Input::Gamepads().size(), connected - 1);
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}
