/*
 * Drains SDL's event queue on each `Update` and sends what the game can use to `Input`, in our own
 * key codes, pixels and finger ids. The age of each event is put in `eventAgo` before `Translate`
 * runs, and `Report` copies it into whatever is sent, so the translating functions need not pass
 * it along. Where the window system's own messages are available, they date the key events that
 * follow them. Once the queue is empty, rumble and the pointer's visibility go the other way, from
 * `Input` to SDL.
 */
#include "platform/input/SdlInput.h"

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/input/WindowSystemTimes.h"
#include "platform/render/Screen.h"

#include <SDL.h>

#include <optional>
#include <span>

namespace {

// Each table is in the order of our enumeration.
// clang-format off
constexpr int KEYS[] = {
    SDL_SCANCODE_UNKNOWN,
    SDL_SCANCODE_A, SDL_SCANCODE_B, SDL_SCANCODE_C, SDL_SCANCODE_D, SDL_SCANCODE_E, SDL_SCANCODE_F, SDL_SCANCODE_G,
    SDL_SCANCODE_H, SDL_SCANCODE_I, SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_L, SDL_SCANCODE_M, SDL_SCANCODE_N,
    SDL_SCANCODE_O, SDL_SCANCODE_P, SDL_SCANCODE_Q, SDL_SCANCODE_R, SDL_SCANCODE_S, SDL_SCANCODE_T, SDL_SCANCODE_U,
    SDL_SCANCODE_V, SDL_SCANCODE_W, SDL_SCANCODE_X, SDL_SCANCODE_Y, SDL_SCANCODE_Z,
    SDL_SCANCODE_0, SDL_SCANCODE_1, SDL_SCANCODE_2, SDL_SCANCODE_3, SDL_SCANCODE_4,
    SDL_SCANCODE_5, SDL_SCANCODE_6, SDL_SCANCODE_7, SDL_SCANCODE_8, SDL_SCANCODE_9,
    SDL_SCANCODE_F1, SDL_SCANCODE_F2, SDL_SCANCODE_F3, SDL_SCANCODE_F4, SDL_SCANCODE_F5, SDL_SCANCODE_F6,
    SDL_SCANCODE_F7, SDL_SCANCODE_F8, SDL_SCANCODE_F9, SDL_SCANCODE_F10, SDL_SCANCODE_F11, SDL_SCANCODE_F12,
    SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_TAB, SDL_SCANCODE_BACKSPACE,
    SDL_SCANCODE_DELETE, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN,
    SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL,
    SDL_SCANCODE_LALT, SDL_SCANCODE_RALT, SDL_SCANCODE_LGUI, SDL_SCANCODE_RGUI,
    SDL_SCANCODE_GRAVE, SDL_SCANCODE_MINUS, SDL_SCANCODE_EQUALS, SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_RIGHTBRACKET,
    SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_APOSTROPHE, SDL_SCANCODE_COMMA, SDL_SCANCODE_PERIOD,
    SDL_SCANCODE_SLASH,
};
constexpr int MOUSE_BUTTONS[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
constexpr int GAMEPAD_BUTTONS[] = {
    SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
};
// clang-format on
static_assert(std::size(KEYS) == static_cast<size_t>(KeyCode::Count));
// The checks compare lengths only: two entries in the wrong order would still compile and swap
// their controls.
static_assert(std::size(MOUSE_BUTTONS) == static_cast<size_t>(MouseButton::Count));
// SDL reports triggers as axes, so this table ends just before `LeftTrigger`, and `TranslateAxis`
// sends them instead.
static_assert(std::size(GAMEPAD_BUTTONS) == static_cast<size_t>(GamepadControl::LeftTrigger));

/// How long before this frame SDL saw the event that is being translated.
float eventAgo = -1;

// Events must be sent through here to carry their age; -1 stands for no known age.
void Report(InputEvent event) {
    event.ago = eventAgo;
    Input::Send(std::move(event));
}

// The place in the table is the value of our enumeration: `SDL_BUTTON_MIDDLE` is found at index 2
// and becomes the `MouseButton` of value 2. A code that is not listed gives nothing, and callers
// then drop the event.
template <class Ours>
std::optional<Ours> LookUp(std::span<const int> table, int theirs) {
    const auto found = std::ranges::find(table, theirs);
    return found == table.end() ? std::nullopt : std::optional(static_cast<Ours>(found - table.begin()));
}

/// From a fraction of the window, measured from its top left, to our pixels.
Vector2 ToPixels(Vector2 fraction) {
    // SDL measures y downwards and we measure it upwards: 0.25 from the top of an 800 pixel window
    // becomes 600.
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(Screen::Width(), Screen::Height());
}

/// The mouse is reported in points, which on a dense display are larger than pixels.
void SendMouseMove(int x, int y) {
    // Scaled before it is flipped, since the height is in pixels. With 2 pixels per point and a
    // height of 1200, y = 100 is 200 pixels from the top and so 1000 from the bottom.
    const Vector2 fromTopLeft = Vector2(x, y) * Screen::PixelsPerPoint();
    Report(InputEvent::MouseMove({fromTopLeft.x, static_cast<float>(Screen::Height()) - fromTopLeft.y}));
}

void TranslateMouseButton(const SDL_MouseButtonEvent& event) {
    const std::optional<MouseButton> button = LookUp<MouseButton>(MOUSE_BUTTONS, event.button);
    // SDL also makes mouse events out of touches. They are dropped because `TranslateFinger`
    // reports the same fingers.
    if (!button || event.which == SDL_TOUCH_MOUSEID)
        return;
    // Sent first, so that the pointer is already where the click happened when the button changes.
    SendMouseMove(event.x, event.y);
    Report(InputEvent::Mouse(*button, event.state == SDL_PRESSED));
}

void TranslateAxis(const SDL_ControllerAxisEvent& event) {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.which);
    const auto read = [&](SDL_GameControllerAxis axis) {
        // Brings SDL's 16-bit range to ours: 32767, a stick or trigger pushed fully, becomes 1.
        return static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / SDL_JOYSTICK_AXIS_MAX;
    };
    // An SDL event tells of one axis, but ours carries the whole stick, so both axes are read from
    // the controller's present state. SDL's y grows downwards, hence the minus.
    const auto sendStick = [&](Stick stick, SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        Report(InputEvent::GamepadStick(event.which, stick, {read(x), -read(y)}));
    };
    const auto sendTrigger = [&](GamepadControl trigger, SDL_GameControllerAxis axis) {
        Report(InputEvent::GamepadButton(event.which, trigger, read(axis)));
    };
    switch (const auto axis = static_cast<SDL_GameControllerAxis>(event.axis)) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY: return sendStick(Stick::Left, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return sendStick(Stick::Right, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY);
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return sendTrigger(GamepadControl::LeftTrigger, axis);
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return sendTrigger(GamepadControl::RightTrigger, axis);
    default: return;
    }
}

void OpenGamepad(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return Log::Warning("A gamepad could not be opened: {}", SDL_GetError());
    const char* name = SDL_GameControllerName(controller);
    // The device index only serves to open the controller and can change as others come and go.
    // Later events carry the instance id, so that is the one reported.
    Report(InputEvent::GamepadConnected(SDL_JoystickGetDeviceInstanceID(deviceIndex), name ? name : "Gamepad"));
}

void CloseGamepad(int id) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    Report(InputEvent::GamepadDisconnected(id));
}

void TranslateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Report(InputEvent::Focus(true));
    case SDL_WINDOWEVENT_FOCUS_LOST: return Report(InputEvent::Focus(false));
    case SDL_WINDOWEVENT_MINIMIZED: return Report(InputEvent::Suspend(true));
    case SDL_WINDOWEVENT_RESTORED: return Report(InputEvent::Suspend(false));
    default: return;
    }
}

// Expects an intensity of 0..1, as 0.5 becomes 32767 of 65535. An id with no open controller, such
// as the initial -1, is ignored.
void SetMotors(int gamepad, float intensity) {
    constexpr Uint32 UNTIL_TOLD_OTHERWISE = 0;
    const auto speed = static_cast<Uint16>(intensity * SDL_MAX_UINT16);
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(gamepad))
        SDL_GameControllerRumble(controller, speed, speed, UNTIL_TOLD_OTHERWISE);
}

} // namespace

// The offset between the two clocks is at most the shortest delay yet seen between a message and the frame that read
// it: that of a message that came just before a frame.
void SdlInput::LearnWindowSystemClock(std::uint32_t now, std::uint32_t time) {
    // Taken in 64 bits, so that it may be negative. A message of time 100 read at 1105 gives 1005;
    // one of 200 read at 1202 gives 1002, which is smaller and replaces it; one of 300 read at
    // 1312 gives 1012 and changes nothing. If either 32-bit clock wraps round, the offset leaps
    // far down or far up, and both cases are learned afresh.
    const std::int64_t offset = static_cast<std::int64_t>(now) - static_cast<std::int64_t>(time);
    if (!_windowSystemOffset || offset < *_windowSystemOffset || offset > *_windowSystemOffset + CLOCK_JUMP)
        _windowSystemOffset = offset;
}

// Needs an offset to have been learned. With the offset at 1002, a message of time 300 read at
// 1312 is 1312 - 1302 = 10 ms old, so 0.01 is returned. The result stays within 0 to 1 second.
float SdlInput::AgoOnWindowSystemClock(std::uint32_t now, std::uint32_t time) const {
    const std::int64_t ago = static_cast<std::int64_t>(now) - (static_cast<std::int64_t>(time) + *_windowSystemOffset);
    return static_cast<float>(std::clamp<std::int64_t>(ago, 0, CLOCK_JUMP)) / 1000;
}

SdlInput::SdlInput() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); // For the window system's own times of the keys.
    // Set before the subsystem starts, so that it holds for the controllers opened from then on.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS,
                "0"); // Action1 is the bottom button, whatever is printed on it.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("Gamepads will not work: {}", SDL_GetError());
}

SdlInput::~SdlInput() {
    // The motors run with no time limit, so they are stopped here, while SDL can still find the
    // controller.
    SetMotors(_rumblingGamepad, 0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Update() {
    // Read once, so that all ages in this pass are measured from the same moment.
    const Uint32 now = SDL_GetTicks();
    // Of the window system's message that comes before each of SDL's key events; below 0 for none.
    std::int64_t keyTime = -1;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const std::optional<std::uint32_t> time = WindowSystemTime(event)) {
            // Button and motion messages teach the offset too, so it is often well known before
            // the first key goes down.
            LearnWindowSystemClock(now, *time);
            if (IsKeyMessage(event))
                keyTime = *time;
            // These messages only lend their time; the input itself comes in SDL's own event.
            continue;
        }
        // SDL stamps most events as it reads them, here: those count from the start of the frame, as before.
        const bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
        const Uint32 stampedAgo = now - event.common.timestamp;
        // For a key, the window system's time is preferred to SDL's stamp.
        if (isKey && keyTime >= 0 && _windowSystemOffset)
            eventAgo = AgoOnWindowSystemClock(now, static_cast<std::uint32_t>(keyTime));
        else
            eventAgo = stampedAgo > 1 ? static_cast<float>(stampedAgo) / 1000 : -1;
        // Each time is used once, so that a key event without a message of its own does not
        // inherit an older one's.
        if (isKey)
            keyTime = -1;
        Translate(event);
    }
    UpdateRumble();
    SDL_ShowCursor(Input::IsCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Scancodes name physical keys, so the result does not depend on the keyboard layout. The
        // unknown scancode is in the table as well, hence the test for `None`. Repeats are
        // dropped, so a held key is sent as one press.
        if (const auto key = LookUp<KeyCode>(KEYS, event.key.keysym.scancode);
            key && *key != KeyCode::None && !event.key.repeat)
            Report(InputEvent::Key(*key, event.type == SDL_KEYDOWN));
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            SendMouseMove(event.motion.x, event.motion.y);
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateMouseButton(event.button);
    case SDL_MOUSEWHEEL: return Report(InputEvent::MouseWheel(event.wheel.preciseY));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event);
    // SDL uses `which` in two senses: a device index when a controller is added, and an instance
    // id when it is removed.
    case SDL_CONTROLLERDEVICEADDED: return OpenGamepad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return CloseGamepad(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto button = LookUp<GamepadControl>(GAMEPAD_BUTTONS, event.cbutton.button))
            Report(InputEvent::GamepadButton(event.cbutton.which, *button, event.cbutton.state));
        return;
    case SDL_CONTROLLERAXISMOTION: return TranslateAxis(event.caxis);
    case SDL_WINDOWEVENT: return TranslateWindow(event.window);
    case SDL_QUIT: return Report(InputEvent::Quit());
    default: return;
    }
}

void SdlInput::TranslateFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    // Fingers on a trackpad are placed on the pad and not on the screen, and touches that SDL
    // makes from the mouse are already reported as mouse events.
    const bool isTrackpad =
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    if (isTrackpad || finger.touchId == SDL_MOUSE_TOUCHID)
        return;

    // A finger that is already known keeps its id; a new one takes the next number. The id is
    // copied out, so it outlives the erasing below.
    const int id = _fingers.try_emplace(finger.fingerId, _nextFinger).first->second;
    const Vector2 position = ToPixels({finger.x, finger.y});
    if (event.type == SDL_FINGERDOWN) {
        // Numbers are not handed out again: two fingers get 0 and 1, and if the first is lifted
        // and comes back it is 2, even if SDL reuses its own id.
        ++_nextFinger;
        Report(InputEvent::TouchBegin(id, position));
    } else if (event.type == SDL_FINGERMOTION) {
        Report(InputEvent::TouchMove(id, position));
    } else {
        _fingers.erase(finger.fingerId);
        Report(InputEvent::TouchEnd(id, position));
    }
}

// Speaks to the motors only when something has changed. If the active gamepad goes from 0 to 1
// with rumble steady at 0.5, gamepad 0 is silenced and gamepad 1 is started, although the
// intensity is the same.
void SdlInput::UpdateRumble() {
    const int gamepad = Input::ActiveGamepad().Id();
    const float rumble = Input::RumbleIntensity();
    if (gamepad != _rumblingGamepad)
        SetMotors(_rumblingGamepad, 0);
    if (gamepad != _rumblingGamepad || rumble != _rumble)
        SetMotors(gamepad, rumble);
    _rumblingGamepad = gamepad;
    _rumble = rumble;
}
