#include "platform/input/Input.h"

#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/base/Time.h"
#include "platform/input/InputState.h"
#include "platform/input/PlayerActionSet.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Screen.h"

#include <deque>
#include <utility>

namespace {

struct InputRun {
    InputState devices;
    std::deque<InputEvent> queue;
    float rumble = 0;
    double rumbleEndsAt = 0;
    bool isCursorVisible = true;
    bool hasFocus = true;
    Signal<bool> focusChanged;
    Signal<bool> suspended;
};

InputRun& Run() {
    return PerRun<InputRun>();
}

InputState& Devices() {
    return Run().devices;
}

void SetFocus(bool focused) {
    if (std::exchange(Run().hasFocus, focused) == focused)
        return;
    if (!focused) {
        Devices().ReleaseEverything();
        Input::StopRumble();
    }
    Run().focusChanged.Emit(focused);
}

void Apply(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::Focus: SetFocus(event.value > 0); break;
    case InputEvent::Type::Suspend: Run().suspended.Emit(event.value > 0); break;
    case InputEvent::Type::Resize:
        Screen::SetResolution(static_cast<int>(event.vector.x), static_cast<int>(event.vector.y), false);
        break;
    case InputEvent::Type::Quit: Engine::RequestQuit(); break;
    default: Devices().Apply(event);
    }
}

/// The left stick, or the d-pad while that is pressed.
Vector2 PadSteering(const Gamepad& gamepad) {
    using enum GamepadControl;
    const Vector2 dPad{gamepad.Value(DPadRight) - gamepad.Value(DPadLeft),
                       gamepad.Value(DPadUp) - gamepad.Value(DPadDown)};
    return dPad == Vector2{} ? gamepad.Deflection(Stick::Left) : dPad;
}

float Held(KeyCode key) {
    return Input::Key(key).IsPressed() ? 1.0f : 0.0f;
}

/// The arrow keys and W A S D, as desktop players expect, added to the active gamepad. Positive right and up.
Vector2 Steering() {
    using enum KeyCode;
    const Vector2 keys{std::max(Held(RightArrow), Held(D)) - std::max(Held(LeftArrow), Held(A)),
                       std::max(Held(UpArrow), Held(W)) - std::max(Held(DownArrow), Held(S))};
    return glm::clamp(keys + PadSteering(Input::ActiveGamepad()), Vector2(-1), Vector2(1));
}

} // namespace

const ButtonState& Input::Key(KeyCode key) {
    return Devices().keys.at(static_cast<size_t>(key));
}

const ButtonState& Input::Mouse(MouseButton button) {
    return Devices().mouseButtons.at(static_cast<size_t>(button));
}

Vector3 Input::MousePosition() {
    return {Devices().mousePosition, 0};
}

float Input::MouseWheel() {
    return Devices().mouseWheel;
}

bool Input::AnyIsPressed() {
    return Pointer().IsPressed() || std::ranges::any_of(Devices().keys, &ButtonState::IsPressed) ||
           std::ranges::any_of(Devices().mouseButtons, &ButtonState::IsPressed) ||
           std::ranges::any_of(Gamepads(), &Gamepad::AnyButtonIsPressed);
}

std::span<const Touch> Input::Touches() {
    return Devices().touches;
}

const ButtonState& Input::Pointer() {
    return Devices().pointer;
}

Vector3 Input::PointerPosition() {
    return {Devices().pointerPosition, 0};
}

std::span<const Gamepad> Input::Gamepads() {
    return Devices().gamepads;
}

const Gamepad& Input::ActiveGamepad() {
    return Devices().ActiveGamepad();
}

void Input::Rumble(float intensity, float seconds) {
    Run().rumble = Clamp01(intensity);
    Run().rumbleEndsAt = Time::PreciseUnscaledNow() + seconds;
}

float Input::RumbleIntensity() {
    return ActiveGamepad().IsConnected() && Time::PreciseUnscaledNow() < Run().rumbleEndsAt ? Run().rumble : 0;
}

InputDevice Input::LastDevice() {
    return Devices().lastDevice;
}

float Input::Axis(std::string_view name) {
    if (name == "Horizontal")
        return Steering().x;
    if (name == "Vertical")
        return -Steering().y;
    if (name.starts_with("HorizontalRight"))
        return ActiveGamepad().Deflection(Stick::Right).x;
    if (name.starts_with("VerticalRight"))
        return ActiveGamepad().Deflection(Stick::Right).y;
    Log::Error("There is no input axis named \"{}\"", name);
    return 0;
}

const ButtonState& Input::Button(std::string_view name) {
    constexpr std::string_view FACE_BUTTONS[] = {"joystick button 0", "joystick button 1", "joystick button 2",
                                                 "joystick button 3"};
    if (name == "Touch1")
        return Devices().pointer;
    if (name == "Touch2")
        return Devices().secondPointer;
    if (const auto* found = std::ranges::find(FACE_BUTTONS, name); found != std::end(FACE_BUTTONS))
        return ActiveGamepad().Button(static_cast<GamepadControl>(found - FACE_BUTTONS));
    Log::Error("There is no input button named \"{}\"", name);
    return Key(KeyCode::None);
}

void Input::SetCursorVisible(bool visible) {
    Run().isCursorVisible = visible;
}

bool Input::IsCursorVisible() {
    return Run().isCursorVisible;
}

bool Input::HasFocus() {
    return Run().hasFocus;
}

Signal<bool>& Input::FocusChanged() {
    return Run().focusChanged;
}

Signal<bool>& Input::Suspended() {
    return Run().suspended;
}

void Input::Send(InputEvent event) {
    Run().queue.push_back(std::move(event));
}

void Input::Update() {
    InputRun& run = Run();
    if (Engine::Settings().video == EngineSettings::Video::Window)
        PerRun<SdlInput>().Update();

    run.devices.BeginFrame();
    while (!run.queue.empty() && !run.devices.MustWait(run.queue.front())) {
        const InputEvent event = std::move(run.queue.front());
        run.queue.pop_front();
        Apply(event);
    }
    run.devices.EndFrame();
    PlayerActionSet::UpdateAll();
}
