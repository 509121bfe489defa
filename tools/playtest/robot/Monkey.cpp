/*
 * Plays at random: each call of Act picks one action, which sends made-up device events and lets
 * the game run some frames between them. Aimed actions ask Sight what can be pressed or chased;
 * the blind ones take any point of the screen. All choices come from one generator seeded from the
 * options. A finger or a stick may stay in use from one action to the next, so `_fingersDown`
 * keeps a bit for each finger that Touch has left down. TidyUp puts the devices and the screen
 * size back.
 */
#include "playtest/robot/Monkey.h"

#include "core/RM.h"
#include "core/buttons/Button.h"
#include "hole/FallState.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "playtest/Playthrough.h"
#include "playtest/robot/Sight.h"

namespace {

// Ids count from 0, so the fingers are 0 to 2 and the pads 0 and 1. The robot's own pad in
// Hand.cpp has an id outside this range, so the two do not meet.
constexpr int FINGERS = 3, GAMEPADS = 2;
// An entry listed twice is twice as likely: the left stick comes up two times in three.
constexpr Stick STICKS[] = {Stick::Left, Stick::Left, Stick::Right};
constexpr MouseButton MOUSE_BUTTONS[] = {MouseButton::Left, MouseButton::Right};
constexpr KeyCode KEYS[] = {KeyCode::Escape, KeyCode::Space,     KeyCode::X,          KeyCode::C,      KeyCode::R,
                            KeyCode::M,      KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow};
constexpr GamepadControl CONTROLS[] = {
    GamepadControl::Action1,  GamepadControl::Action1,   GamepadControl::Action2,
    GamepadControl::Action3,  GamepadControl::Command,   GamepadControl::Back,
    GamepadControl::DPadLeft, GamepadControl::DPadRight, GamepadControl::LeftTrigger};

// `choices` must not be empty, so callers whose list can be empty check it first. The index stays
// in range because RangeInt leaves out its upper bound.
template <class Range>
auto Pick(RandomGenerator& random, const Range& choices) {
    return choices[random.RangeInt(0, static_cast<int>(std::size(choices)))];
}

} // namespace

// The complement of the seed gives this generator another starting value than one seeded with the
// plain number, and the same seed still repeats the same draws.
Monkey::Monkey(Playthrough& playthrough) : _playthrough(playthrough), _random(~playthrough.options.seed) {}

// With 17 entries, ChaseAThing comes up 4 times in 17 and Click once. An aimed action that finds
// no target sends nothing, and the call then only passes the closing pause.
void Monkey::Act() {
    // Listed as often as they are to happen. Aimed actions get it further into the game than blind ones would.
    static constexpr void (Monkey::*ACTIONS[])() = {
        &Monkey::Click,       &Monkey::PressAButton, &Monkey::PressAButton, &Monkey::PressAButton, &Monkey::Drag,
        &Monkey::ChaseAThing, &Monkey::ChaseAThing,  &Monkey::ChaseAThing,  &Monkey::ChaseAThing,  &Monkey::Touch,
        &Monkey::Touch,       &Monkey::PressKey,     &Monkey::UseGamepad,   &Monkey::UseGamepad,   &Monkey::PlugGamepad,
        &Monkey::ChangeFocus, &Monkey::Resize};
    (this->*Pick(_random, ACTIONS))();
    Dawdle(20);
}

void Monkey::TidyUp() {
    for (int finger = 0; finger < FINGERS; ++finger)
        Input::Send(InputEvent::TouchEnd(finger, {}));
    for (int gamepad = 0; gamepad < GAMEPADS; ++gamepad)
        Input::Send(InputEvent::GamepadDisconnected(gamepad));
    Input::Send(InputEvent::Focus(false));
    Input::Send(InputEvent::Focus(true));
    // Resize leaves its wide sizes in force, so the size the run was started with is restored
    // here.
    Input::Send(InputEvent::Resize(_playthrough.options.width, _playthrough.options.height));
    _playthrough.RunFor(1);
}

// The pause may be 0 frames, in which case press and release reach the game with no frame between
// them.
void Monkey::Click() {
    Input::Send(InputEvent::MouseMove(AnyPoint()));
    const MouseButton button = Pick(_random, MOUSE_BUTTONS);
    Input::Send(InputEvent::Mouse(button, true));
    Dawdle(4);
    Input::Send(InputEvent::Mouse(button, false));
}

// Taps one to three times at a point found beforehand. If the first tap closes the screen, the
// others land on whatever is there by then.
void Monkey::PressAButton() {
    std::vector<Vector2> points;
    World::ForEachRunning<Button>([&](Button& button) {
        if (const std::optional<Vector2> point = Sight::PressPoint(button.Owner()))
            points.push_back(*point);
    });
    if (points.empty())
        return;
    const Vector2 point = Pick(_random, points);
    for (int presses = _random.RangeInt(1, 4); presses > 0; --presses)
        Tap(point);
}

void Monkey::Tap(Vector2 point) {
    // A tap uses finger 0, which Touch may be holding down, so it goes by touch only when no
    // finger is down. It lifts the finger again itself and need not mark it in `_fingersDown`.
    const bool byTouch = _fingersDown == 0 && Coin();
    if (!byTouch)
        Input::Send(InputEvent::MouseMove(point));
    Input::Send(byTouch ? InputEvent::TouchBegin(0, point) : InputEvent::Mouse(MouseButton::Left, true));
    Dawdle(3);
    Input::Send(byTouch ? InputEvent::TouchEnd(0, point) : InputEvent::Mouse(MouseButton::Left, false));
    Dawdle(3);
}

void Monkey::Drag() {
    const Vector2 from = AnyPoint();
    DragBetween(from, AnyPoint());
}

void Monkey::ChaseAThing() {
    std::vector<Ref<FallState>> things =
        Sight::CanSteer() ? World::FindAll<FallState>() : std::vector<Ref<FallState>>();
    std::erase_if(things, [](Ref<FallState> thing) { return !Sight::IsInPlay(*thing); });
    if (things.empty())
        return;
    // Taken at the hole's height, the goal projects to the spot the hole has to reach. A thing's
    // own height would shift that point on the screen.
    const Vector3 goal = WithY(Pick(_random, things)->Owner().Position(), RM::holePos.y);
    DragBetween(RM::mainCamera->WorldToScreenPoint(RM::holePos), RM::mainCamera->WorldToScreenPoint(goal));
}

// Moves in equal steps and ends exactly on `to`: with 4 frames, at 0.25, 0.5, 0.75 and 1 of the
// way. The button then stays down for up to 60 frames more, which leaves the hole time to follow.
void Monkey::DragBetween(Vector2 from, Vector2 to) {
    Input::Send(InputEvent::MouseMove(from));
    Input::Send(InputEvent::Mouse(MouseButton::Left, true));
    const int frames = _random.RangeInt(1, 30);
    for (int frame = 1; frame <= frames; ++frame) {
        _playthrough.RunFrame();
        Input::Send(InputEvent::MouseMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
    }
    Dawdle(60);
    Input::Send(InputEvent::Mouse(MouseButton::Left, false));
}

void Monkey::Touch() {
    const int finger = _random.RangeInt(0, FINGERS);
    const Vector2 point = AnyPoint();
    // Fingers 0, 1 and 2 have the bits 1, 2 and 4. One still down from an earlier call gets no
    // second TouchBegin and goes on from there.
    const unsigned bit = 1u << finger;
    if (!(_fingersDown & bit)) {
        Input::Send(InputEvent::TouchBegin(finger, point));
        _fingersDown |= bit;
        Dawdle(10);
    }
    if (Coin())
        Input::Send(InputEvent::TouchMove(finger, AnyPoint()));
    Dawdle(10);
    if (Coin() || Coin()) { // Now and then a finger stays down through whatever comes next.
        Input::Send(InputEvent::TouchEnd(finger, point));
        _fingersDown &= ~bit;
    }
}

void Monkey::PressKey() {
    const KeyCode key = Pick(_random, KEYS);
    Input::Send(InputEvent::Key(key, true));
    Dawdle(10);
    Input::Send(InputEvent::Key(key, false));
}

// The button is let go at the end but the stick is not centred, so its push lasts into later
// actions. The pad need not have been plugged in first.
void Monkey::UseGamepad() {
    const int gamepad = _random.RangeInt(0, GAMEPADS);
    const Stick stick = Pick(_random, STICKS);
    const GamepadControl control = Pick(_random, CONTROLS);
    Input::Send(InputEvent::GamepadStick(gamepad, stick, _random.InsideUnitCircle()));
    Input::Send(InputEvent::GamepadButton(gamepad, control, Coin() ? 1 : 0));
    Dawdle(30);
    Input::Send(InputEvent::GamepadButton(gamepad, control, 0));
}

void Monkey::PlugGamepad() {
    const int gamepad = _random.RangeInt(0, GAMEPADS);
    Input::Send(InputEvent::GamepadDisconnected(gamepad));
    if (Coin())
        Input::Send(InputEvent::GamepadConnected(gamepad));
}

void Monkey::ChangeFocus() {
    // Drawn once and kept, so that what ends the interruption matches what began it.
    const bool suspends = Coin();
    Input::Send(suspends ? InputEvent::Suspend(true) : InputEvent::Focus(false));
    Dawdle(10);
    Input::Send(suspends ? InputEvent::Suspend(false) : InputEvent::Focus(true));
    // From here on Touch takes each finger as lifted and starts its next touch with a TouchBegin.
    _fingersDown = 0;
}

void Monkey::Resize() {
    constexpr std::pair<int, int> SIZES[] = {{1280, 720}, {1024, 768}, {2520, 1080}, {640, 360}, {500, 900}, {1, 1}};
    const auto [width, height] = Pick(_random, SIZES);
    Input::Send(InputEvent::Resize(width, height));
    Dawdle(30);
    // Only 500x900 and 1x1 are undone at once; a wide size stays for the actions that follow.
    if (width <= height)
        Input::Send(InputEvent::Resize(_playthrough.options.width, _playthrough.options.height));
}

// RangeInt leaves out its upper bound, so the 1 added makes `mostFrames` itself possible:
// Dawdle(3) runs 0 to 3 frames.
void Monkey::Dawdle(int mostFrames) {
    for (int frames = _random.RangeInt(0, mostFrames + 1); frames > 0; --frames)
        _playthrough.RunFrame();
}

// On a screen 1280 wide, x falls between -64 and 1344. The size is read at each call, so points
// keep to the screen as Resize last left it.
Vector2 Monkey::AnyPoint() {
    constexpr float OVERSHOOT = 0.05f; // A drag can leave the window.
    const float x = _random.Range(-OVERSHOOT, 1 + OVERSHOOT), y = _random.Range(-OVERSHOOT, 1 + OVERSHOOT);
    return Vector2(x, y) * Vector2(Screen::Width(), Screen::Height());
}
