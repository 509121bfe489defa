/*
 * Collects input events in a queue and turns them into the state that the game reads during a
 * frame. Each event feeds two `InputState` objects: `timeline` takes it at once to measure how
 * long the steering was held, while `devices`, which answers the queries, may leave it in the
 * queue for a later frame. `Input::Update` drives both, and `Apply` sends window events on to the
 * focus, the screen or the engine instead. All of it lives in one `InputRun` per run.
 */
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

/// Longer than this, the hand's timing is no longer worth keeping: the game was held up.
constexpr float LONGEST_STEERING = 0.25f;

struct Queued {
    InputEvent event;
    bool timed = false; ///< It is in the timeline already, but waits to reach the game.
};

struct InputRun {
    InputState devices;
    /// Every event at the moment it happened, with none waiting: what the hand did, for timing it.
    InputState timeline;
    std::vector<Input::Steering> steering;
    std::deque<Queued> queue;
    float rumble = 0;
    double rumbleEndsAt = 0;
    bool isCursorVisible = true;
    bool hasFocus = true;
    Signal<bool> focusChanged;
    Signal<bool> suspended;
};

// Everything below goes through this, so no input state is shared between runs.
InputRun& Run() {
    return PerRun<InputRun>();
}

InputState& Devices() {
    return Run().devices;
}

void SetFocus(bool focused) {
    // Stores the new state and compares the old one, so a repeated report neither releases
    // anything nor emits the signal again.
    if (std::exchange(Run().hasFocus, focused) == focused)
        return;
    // This comes before the signal, so listeners already find keys and buttons released. The
    // pointer follows later, in `InputState::EndFrame`.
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
    // Left and right pressed together cancel out to zero, and then the stick counts again.
    return dPad == Vector2{} ? gamepad.Deflection(Stick::Left) : dPad;
}

/// The arrow keys and W A S D, as desktop players expect, added to the active gamepad. Positive right and up.
Vector2 SteeringOf(const InputState& state) {
    using enum KeyCode;
    const auto held = [&](KeyCode key) { return state.keys.at(static_cast<size_t>(key)).IsPressed() ? 1.0f : 0.0f; };
    // The larger of the two keys counts, so D and the right arrow together give 1, not 2. Opposite
    // keys cancel out.
    const Vector2 keys{std::max(held(RightArrow), held(D)) - std::max(held(LeftArrow), held(A)),
                       std::max(held(UpArrow), held(W)) - std::max(held(DownArrow), held(S))};
    // Keys and gamepad may add up to more than a full push: D with the stick at 0.5 to the right
    // makes 1.5 and is cut to 1.
    return glm::clamp(keys + PadSteering(state.ActiveGamepad()), Vector2(-1), Vector2(1));
}

/// As `Input::Axis` gives "Horizontal" and "Vertical".
Vector2 SteeringAxes(const InputState& state) {
    const Vector2 steering = SteeringOf(state);
    return {steering.x, -steering.y};
}

/// Plays this frame's new events into the timeline at their own moments, and notes how the steering went.
void TimeSteering(InputRun& run) {
    // Example: in a frame of 0.1 s, D goes down 0.06 s before its end and up 0.02 s before it. The
    // spans are 0.04 s at 0, 0.04 s at 1 and 0.02 s at 0.
    const float length = std::min(Time::RealDelta(), LONGEST_STEERING);
    run.steering.clear();
    run.timeline.BeginFrame();
    // What was held at the end of the last frame applies until the first change in this one.
    Vector2 axes = SteeringAxes(run.timeline);
    float at = 0;
    for (Queued& queued : run.queue) {
        // An event held back in an earlier frame is still in the queue, but the timeline has had
        // it and must not play it twice.
        if (std::exchange(queued.timed, true))
            continue;
        const InputEvent& event = queued.event;
        // `InputState::Apply` ignores focus events, so the release that `SetFocus` does for
        // `devices` has to be done here for the timeline.
        if (event.type == InputEvent::Type::Focus && event.value <= 0)
            run.timeline.ReleaseEverything();
        else
            run.timeline.Apply(event);
        const Vector2 now = SteeringAxes(run.timeline);
        if (now == axes)
            continue;
        // Without a time of its own, an event takes effect where the last change left off. The
        // clamp keeps the spans in order and inside the frame, even when an event is older than
        // the frame is long.
        const float when = event.ago < 0 ? at : std::clamp(length - event.ago, at, length);
        if (when > at)
            run.steering.push_back({when - at, axes});
        at = when;
        axes = now;
    }
    // Adds the rest of the frame. A frame of no length still gets one span, so readers find the
    // current axes in it.
    if (length > at || run.steering.empty())
        run.steering.push_back({length - at, axes});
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
    // A new call replaces the rumble that is running, its strength as well as its end.
    // `StopRumble` uses this by setting an end that is already reached.
    Run().rumble = Clamp01(intensity);
    Run().rumbleEndsAt = Time::PreciseUnscaledNow() + seconds;
}

float Input::RumbleIntensity() {
    // The end is checked on each reading; nothing has to switch the rumble off when its time is
    // up.
    return ActiveGamepad().IsConnected() && Time::PreciseUnscaledNow() < Run().rumbleEndsAt ? Run().rumble : 0;
}

InputDevice Input::LastDevice() {
    return Devices().lastDevice;
}

float Input::Axis(std::string_view name) {
    if (name == "Horizontal")
        return SteeringOf(Devices()).x;
    if (name == "Vertical")
        return -SteeringOf(Devices()).y;
    // Only the beginning of the name has to match here, unlike the two names above.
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
    // The position in the list is used as the enumerator, so `Action1` to `Action4` must stay the
    // first four of `GamepadControl`: "joystick button 2" is at 2 and gives `Action3`.
    if (const auto* found = std::ranges::find(FACE_BUTTONS, name); found != std::end(FACE_BUTTONS))
        return ActiveGamepad().Button(static_cast<GamepadControl>(found - FACE_BUTTONS));
    Log::Error("There is no input button named \"{}\"", name);
    // The result is a reference and has to refer to something, so an unknown name gets the state
    // kept for `KeyCode::None`.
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

std::span<const Input::Steering> Input::SteeringOverFrame() {
    return Run().steering;
}

void Input::Send(InputEvent event) {
    // Nothing changes for the game until `Update` takes the event from the queue.
    Run().queue.push_back({std::move(event)});
}

void Input::Update() {
    InputRun& run = Run();
    if (Engine::Settings().video == EngineSettings::Video::Window)
        PerRun<SdlInput>().Update();

    // Has to run before the loop below, which removes the events that it reads.
    TimeSteering(run);
    run.devices.BeginFrame();
    // Stops at the first event that must wait and leaves all later ones behind it, so their order
    // holds. When Space goes down and up within one frame, the release stays queued; after the
    // next `BeginFrame` it no longer hides the press.
    while (!run.queue.empty() && !run.devices.MustWait(run.queue.front().event)) {
        const InputEvent event = std::move(run.queue.front().event);
        run.queue.pop_front();
        Apply(event);
    }
    // The pointer is derived from mouse and touches, so it is settled once the last event is in.
    run.devices.EndFrame();
    PlayerActionSet::UpdateAll();
}
