/*
 * Keeps the state of keyboard, mouse, touches and gamepads, and changes it event by event. A frame
 * runs from `BeginFrame`, which clears the last frame's changes, through `Apply` for each event,
 * to `EndFrame`, which derives the two pointers. `MustWait` changes nothing; it tells the caller
 * whether an event would hide something that the game has yet to see. Input that counts as
 * deliberate goes through `Use`, which records the device used last.
 */
#include "platform/input/InputState.h"

namespace {

using Type = InputEvent::Type;

/// Pixels. A desk that is bumped does not take the controls away from a gamepad.
constexpr float MOUSE_WAKE_DISTANCE = 8;

// Gives null for an unknown finger. The pointer is good only until touches are added or removed.
auto* FindTouch(auto& touches, int finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

auto* FindGamepad(auto& gamepads, int id) {
    const auto found = std::ranges::find(gamepads, id, &Gamepad::Id);
    return found == gamepads.end() ? nullptr : &*found;
}

bool HasChanged(const ButtonState& button) {
    return button.WasPressed() || button.WasReleased();
}

} // namespace

void InputState::BeginFrame() {
    std::ranges::for_each(keys, &ButtonState::BeginFrame);
    std::ranges::for_each(mouseButtons, &ButtonState::BeginFrame);
    std::ranges::for_each(gamepads, &Gamepad::BeginFrame);
    pointer.BeginFrame();
    secondPointer.BeginFrame();
    mouseWheel = 0;

    // A finished touch stays in the list for the rest of its frame, so the game can see it end,
    // and goes here.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

bool InputState::MustWait(const InputEvent& event) const {
    switch (event.type) {
    case Type::Key: return keys.at(event.code).WouldUndo(event.value > 0);
    case Type::MouseButton: return mouseButtons.at(event.code).WouldUndo(event.value > 0);
    // A move waits while a button has just changed, so the mouse position in that frame is still
    // the one where the click happened.
    case Type::MouseMove: return std::ranges::any_of(mouseButtons, HasChanged);
    // A finger id may be used again, and `BeginTouch` ignores an id that is still listed. The new
    // touch waits until the finished one is gone.
    case Type::TouchBegin: return std::ranges::any_of(touches, &Touch::IsOver);
    case Type::TouchMove:
    case Type::TouchEnd: {
        const Touch* touch = FindTouch(touches, event.id);
        // A touch has room for one phase, so moving or ending it now would overwrite `Began`
        // before the game saw it.
        return touch && touch->phase == TouchPhase::Began;
    }
    case Type::GamepadControl: {
        const Gamepad* gamepad = FindGamepad(gamepads, event.id);
        // The raw value is compared with the dead zone because `Gamepad` counts as pressed only
        // what lies beyond it: a trigger falling to 0.1 is a release.
        return gamepad &&
               gamepad->Button(static_cast<GamepadControl>(event.code)).WouldUndo(event.value > Gamepad::DEAD_ZONE);
    }
    default: return false;
    }
}

void InputState::Apply(const InputEvent& event) {
    switch (event.type) {
    case Type::Key:
        keys.at(event.code).Set(event.value > 0);
        // Letting go of a key does not count as using the keyboard.
        if (event.value > 0)
            Use(InputDevice::Keyboard);
        break;
    case Type::MouseButton:
        mouseButtons.at(event.code).Set(event.value > 0);
        if (event.value > 0)
            Use(InputDevice::Mouse);
        break;
    case Type::MouseMove: MoveMouse(event.vector); break;
    case Type::MouseWheel: mouseWheel += event.value; break;
    case Type::TouchBegin: BeginTouch(event); break;
    case Type::TouchMove: MoveTouch(event, TouchPhase::Moved); break;
    case Type::TouchEnd: MoveTouch(event, TouchPhase::Ended); break;
    case Type::GamepadConnected:
        // A second report of the same gamepad is ignored, so what is held on it is kept.
        if (!FindGamepad(gamepads, event.id))
            gamepads.emplace_back(event.id, event.name);
        break;
    case Type::GamepadDisconnected: DisconnectGamepad(event.id); break;
    case Type::GamepadControl:
    case Type::GamepadStick: ApplyToGamepad(event); break;
    default: break;
    }
}

void InputState::ReleaseEverything() {
    for (ButtonState& key : keys)
        key.Set(false);
    for (ButtonState& button : mouseButtons)
        button.Set(false);
    for (Touch& touch : touches)
        touch.phase = TouchPhase::Canceled;
    // `pointer` and `secondPointer` are left alone; they follow at the next `EndFrame`.
    std::ranges::for_each(gamepads, &Gamepad::ReleaseAll);
}

void InputState::EndFrame() {
    const Touch* first = _firstFinger ? FindTouch(touches, *_firstFinger) : nullptr;
    // The position is taken before the finger is forgotten below, so a release reports where the
    // finger was lifted.
    if (first)
        pointerPosition = first->position;
    else if (lastDevice == InputDevice::Mouse)
        pointerPosition = mousePosition;
    if (first && first->IsOver())
        _firstFinger.reset();

    const auto fingersDown = std::ranges::count(touches, false, &Touch::IsOver);
    // When the first finger lifts, no other finger takes its place: `BeginTouch` names a first
    // finger only when the list is empty.
    pointer.Set(_firstFinger || mouseButtons[static_cast<size_t>(MouseButton::Left)].IsPressed());
    secondPointer.Set(fingersDown > 1 || mouseButtons[static_cast<size_t>(MouseButton::Right)].IsPressed());
}

const Gamepad& InputState::ActiveGamepad() const {
    // Static, because the function returns a reference that has to outlive the call.
    static const Gamepad none;
    const Gamepad* usedLast = FindGamepad(gamepads, _activeGamepad);
    // The id may belong to a gamepad that has been unplugged; the one connected longest then steps
    // in.
    return usedLast ? *usedLast : gamepads.empty() ? none : gamepads.front();
}

void InputState::MoveMouse(Vector2 position) {
    mousePosition = position;
    // Measured from where the mouse was when a device was last used, not from the previous event,
    // so slow moves add up: three of 3 pixels in one direction make 9 and pass the limit of 8.
    if (Distance(position, _mouseRestPosition) > MOUSE_WAKE_DISTANCE)
        Use(InputDevice::Mouse);
}

void InputState::BeginTouch(const InputEvent& event) {
    if (FindTouch(touches, event.id))
        return;
    if (touches.empty())
        _firstFinger = event.id;
    touches.push_back({.fingerId = event.id, .position = event.vector});
    Use(InputDevice::Touch);
}

void InputState::MoveTouch(const InputEvent& event, TouchPhase phase) {
    Touch* touch = FindTouch(touches, event.id);
    if (!touch || touch->IsOver())
        return;
    // Has to come before the position is overwritten. Several moves in a frame add up, so +3 and
    // +4 give a delta of 7.
    touch->deltaPosition += event.vector - touch->position;
    touch->position = event.vector;
    touch->phase = phase;
}

void InputState::DisconnectGamepad(int id) {
    std::erase_if(gamepads, [&](const Gamepad& gamepad) { return gamepad.Id() == id; });
    // Keeps `lastDevice` from naming a gamepad when none is connected.
    if (gamepads.empty() && lastDevice == InputDevice::Gamepad)
        Use(InputDevice::Mouse);
}

void InputState::ApplyToGamepad(const InputEvent& event) {
    Gamepad* gamepad = FindGamepad(gamepads, event.id);
    if (!gamepad)
        return;
    if (event.type == Type::GamepadStick)
        gamepad->SetStick(static_cast<Stick>(event.code), event.vector);
    else
        gamepad->Set(static_cast<GamepadControl>(event.code), event.value);

    // A worn stick drifts a little beyond the dead zone; only a deliberate push takes over.
    constexpr float DELIBERATE = 1.5f * Gamepad::DEAD_ZONE;
    // A button event carries no vector and a stick event no value, so the larger of the two is the
    // one that was sent. Both are raw: a stick at 0.25 already moves a little, but takes over only
    // beyond 0.3.
    if (std::max(event.value, Length(event.vector)) > DELIBERATE) {
        _activeGamepad = event.id;
        Use(InputDevice::Gamepad);
    }
}

void InputState::Use(InputDevice device) {
    lastDevice = device;
    // Starts the measuring of mouse movement afresh, so movement from before this use does not
    // count towards waking the mouse.
    _mouseRestPosition = mousePosition;
}
