#include "playtest/robot/Hand.h"

#include "core/RM.h"
#include "hole/HoleMovement.h"
#include "hole/input/HolePositionRaycast.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "playtest/Options.h"

#include <array>
#include <map>

namespace {

constexpr float PRESS_SECONDS = 0.08f;
/// Of the cursor's last step: how far it may glide on in the frame that the press takes to arrive.
constexpr float GLIDE_STEPS = 1.5f;

Vector2 Cursor() {
    return Vector2(RM::raycast->GetCursorPosition());
}

/// A player presses once the cursor is over the button and will still be when the press arrives: where it is, and
/// where it is going. The cursor shows only while a stick or the keys are in use.
bool IsOverNowAndNext(const Aim& aim, Vector2 now, Vector2 step) {
    return RM::raycast->GetScheme() == ControlScheme::Gamepad && aim.isOver(now) &&
           aim.isOver(now + step * GLIDE_STEPS);
}

Vector2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

/// A mouse or a finger: it grips the hole and drags it.
class DraggingHand : public Hand {
public:
    using Hand::Hand;

    void Steer(Vector3 goal) override {
        if (_gripping && HasSlipped())
            LetGo();
        if (!_gripping)
            Grip();
        if (!RM::mainCamera) // The scene ended under the hand.
            return;
        _aim = MoveTowards(_aim, WithY(goal, 0), DRAG_SPEED * Time::UnscaledDelta());
        MoveTo(OnScreen(_aim + _gripOffset));
        _nextFrame();
    }

    void LetGo() override {
        ReleaseKey();
        if (!std::exchange(_gripping, false))
            return;
        if (Distance(_point, _gripPoint) < NO_TAP_PIXELS) { // A finger lifted this near would count as a tap.
            MoveTo(_gripPoint + Vector2(NO_TAP_PIXELS, 0));
            _nextFrame();
        }
        Send(false);
        _nextFrame();
    }

    Pressing Press(const Aim& aim, const std::function<bool()>& /*stop*/) override {
        LetGo();
        MoveTo(aim.point);
        _nextFrame();
        Send(true);
        Wait(PRESS_SECONDS);
        Send(false);
        _nextFrame();
        return Pressing::Pressed;
    }

    void Fly(const Flight& wanted, const RemoteKeys& keys) override {
        const std::string_view id = OneKeyFor(wanted);
        if (id != _heldKey) {
            LetGo();
            if (const std::optional<Vector2> point = id.empty() ? std::nullopt : keys(id)) {
                MoveTo(*point);
                _nextFrame();
                Send(true);
                _heldKey = id;
            }
        }
        _nextFrame();
    }

    void Land(const RemoteKeys& keys) override {
        if (const std::optional<Vector2> point = keys("quit"))
            Press({*point, {}, {}}, {});
        else
            _nextFrame();
    }

protected:
    static Vector2 OnScreen(Vector3 point) {
        return glm::clamp(Vector2(RM::mainCamera->WorldToScreenPoint(point)), Vector2(1), ScreenSize() - 1.0f);
    }

    Vector2 _point{};
    bool _gripping = false;

private:
    static constexpr float DRAG_SPEED = 9; ///< Units of ground a second.
    static constexpr float NO_TAP_PIXELS = 14;
    static constexpr float SLIP_DISTANCE = 0.25f, SLIP_SECONDS = 1.5f;

    virtual void Send(bool pressed) = 0;
    virtual void SendMove() = 0;

    void MoveTo(Vector2 point) {
        _point = point;
        SendMove();
    }

    void Grip() {
        _aim = WithY(RM::holePos, 0);
        _gripPoint = OnScreen(RM::holePos);
        const Ray ray = RM::mainCamera->ScreenPointToRay(_gripPoint);
        _gripOffset = ray.At(Plane().Raycast(ray).value_or(0)) - _aim;
        _slipping = 0;
        MoveTo(_gripPoint);
        Send(true);
        _gripping = true;
        _nextFrame();
    }

    /// The hole no longer goes where the hand means it to, as after a camera move.
    bool HasSlipped() {
        const bool off = Distance(WithY(RM::holeMovement->GetCurrentTarget(), 0), _aim) > SLIP_DISTANCE;
        _slipping = off ? _slipping + Time::UnscaledDelta() : 0;
        return _slipping > SLIP_SECONDS;
    }

    /// One finger holds one key: the first of turning, climbing, flying on and sliding that is wanted.
    static std::string_view OneKeyFor(const Flight& wanted) {
        if (wanted.turn)
            return wanted.turn > 0 ? "turnright" : "turnleft";
        if (wanted.climb)
            return wanted.climb > 0 ? "up" : "down";
        if (wanted.forward)
            return wanted.forward > 0 ? "forward" : "backward";
        if (wanted.strafe)
            return wanted.strafe > 0 ? "right" : "left";
        return "";
    }

    void ReleaseKey() {
        if (_heldKey.empty())
            return;
        _heldKey = {};
        Send(false);
        _nextFrame();
    }

    Vector3 _aim{}, _gripOffset{};
    Vector2 _gripPoint{};
    float _slipping = 0;
    std::string_view _heldKey; ///< The remote's key that the pointer holds down, if any.
};

class MouseHand final : public DraggingHand {
public:
    using DraggingHand::DraggingHand;

    void Launch() override {
        Input::Send(InputEvent::Mouse(MouseButton::Right, true));
        Wait(PRESS_SECONDS);
        Input::Send(InputEvent::Mouse(MouseButton::Right, false));
        _nextFrame();
    }

    bool PressPause() override {
        for (const bool pressed : {true, false}) {
            Input::Send(InputEvent::Key(KeyCode::Escape, pressed));
            Wait(PRESS_SECONDS);
        }
        return true;
    }

private:
    void Send(bool pressed) override { Input::Send(InputEvent::Mouse(MouseButton::Left, pressed)); }
    void SendMove() override { Input::Send(InputEvent::MouseMove(_point)); }
};

class TouchHand final : public DraggingHand {
public:
    using DraggingHand::DraggingHand;

    void Launch() override { Press({OnScreen(RM::holePos), {}, {}}, {}); }
    bool PressPause() override { return false; }

private:
    static constexpr int FINGER = 0;

    void Send(bool pressed) override {
        Input::Send(pressed ? InputEvent::TouchBegin(FINGER, _point) : InputEvent::TouchEnd(FINGER, _point));
    }
    void SendMove() override {
        if (_gripping)
            Input::Send(InputEvent::TouchMove(FINGER, _point));
    }
};

class GamepadHand final : public Hand {
public:
    explicit GamepadHand(std::function<void()> nextFrame) : Hand(std::move(nextFrame)) {
        Input::Send(InputEvent::GamepadConnected(PAD));
    }

    void Steer(Vector3 goal) override {
        const Vector3 right = Normalized(WithY(RM::mainCamera->Owner().Right(), 0));
        const Vector3 offset = goal - RM::holePos;
        Push(Vector2(Dot(offset, right), Dot(offset, Cross(right, Vec3::UP))) / FULL_PUSH_DISTANCE);
    }

    void LetGo() override { Push({}); }

    Pressing Press(const Aim& aim, const std::function<bool()>& stop) override {
        const float unit = ScreenSize().y;
        Push({0.5f, 0}); // Only a deliberate push makes the pad the device in use.
        Vector2 last = Cursor();
        for (float time = 0; time < LONGEST_AIM; time += Time::UnscaledDelta()) {
            if (stop && stop()) {
                LetGo();
                return Pressing::GaveWay;
            }
            const std::optional<Vector2> target = aim.follow ? aim.follow() : aim.point;
            if (!target) {
                LetGo();
                return Pressing::Gone;
            }
            const Vector2 now = Cursor();
            const Vector2 step = now - std::exchange(last, now);
            if (IsOverNowAndNext(aim, now, step)) {
                Input::Send(InputEvent::GamepadStick(PAD, Stick::Left, {}));
                Tap(GamepadControl::Action1);
                return Pressing::Pressed;
            }
            Push((*target - now) / unit / FULL_PUSH_SCREENS);
        }
        LetGo();
        return Pressing::OutOfTime;
    }

    void Launch() override { Tap(GamepadControl::Action1); }

    bool PressPause() override {
        Tap(GamepadControl::Command);
        return true;
    }

    /// The left stick flies on and slides, the right one climbs and turns.
    void Fly(const Flight& wanted, const RemoteKeys&) override {
        Input::Send(InputEvent::GamepadStick(PAD, Stick::Right, Vector2(wanted.turn, wanted.climb)));
        Input::Send(InputEvent::GamepadStick(PAD, Stick::Left, Vector2(wanted.strafe, wanted.forward)));
        _nextFrame();
    }

    /// The top face button.
    void Land(const RemoteKeys&) override {
        LetGo();
        Input::Send(InputEvent::GamepadStick(PAD, Stick::Right, {}));
        Tap(GamepadControl::Action4);
    }

private:
    static constexpr int PAD = 7;                     ///< Not one of those that the monkey unplugs.
    static constexpr float FULL_PUSH_DISTANCE = 1.5f; ///< The stick eases off when the hole is nearer than this.
    static constexpr float FULL_PUSH_SCREENS = 0.25f; ///< In heights of the screen.

    /// `wanted` is the deflection that the game is to see, beyond the dead zone.
    void Push(Vector2 wanted) {
        const Vector2 deflection = Normalized(wanted) * Lerp(Gamepad::DEAD_ZONE, 1, Length(wanted));
        Input::Send(InputEvent::GamepadStick(PAD, Stick::Left, deflection));
        _nextFrame();
    }

    void Tap(GamepadControl control) {
        for (const float value : {1.0f, 0.0f}) {
            Input::Send(InputEvent::GamepadButton(PAD, control, value));
            Wait(PRESS_SECONDS);
        }
    }
};

/// Keys only: the arrow keys steer the hole, W A S D move the drawn cursor, and Space or X presses. A key is on or off,
/// so it lets go early enough for what is moving to glide on to where it was meant to stop.
class KeyboardHand final : public Hand {
public:
    using Hand::Hand;

    void Steer(Vector3 goal) override {
        const Vector3 right = Normalized(WithY(RM::mainCamera->Owner().Right(), 0));
        const Vector3 forward = Cross(right, Vec3::UP);
        const Vector3 velocity = (RM::holePos - _lastHolePos) / std::max(Time::UnscaledDelta(), 1e-3f);
        const Vector3 shortOf = WithY(goal - RM::holePos - velocity * HOLE_GLIDE_SECONDS, 0);
        HoldTowards(ARROWS, {Dot(shortOf, right), Dot(shortOf, forward)}, CLOSE_ENOUGH_UNITS);
        _lastHolePos = RM::holePos;
        _nextFrame();
    }

    void LetGo() override {
        HoldTowards(ARROWS, {}, 1);
        HoldTowards(WASD, {}, 1);
        _nextFrame();
    }

    Pressing Press(const Aim& aim, const std::function<bool()>& stop) override {
        const float unit = ScreenSize().y;
        if (RM::raycast->GetScheme() != ControlScheme::Gamepad) // Any key brings the cursor out.
            Tap(KeyCode::D);
        Vector2 last = Cursor();
        for (float time = 0; time < LONGEST_AIM; time += Time::UnscaledDelta()) {
            if (stop && stop()) {
                HoldTowards(WASD, {}, 1);
                return Pressing::GaveWay;
            }
            const std::optional<Vector2> target = aim.follow ? aim.follow() : aim.point;
            if (!target) {
                HoldTowards(WASD, {}, 1);
                return Pressing::Gone;
            }
            const Vector2 now = Cursor();
            const Vector2 step = now - std::exchange(last, now);
            const Vector2 velocity = step / std::max(Time::UnscaledDelta(), 1e-3f);
            _cursorSpeed = std::max({_cursorSpeed, std::abs(velocity.x), std::abs(velocity.y)});
            // Over it, a player lets go and watches where the cursor comes to rest, and presses once it will rest
            // there.
            if (RM::raycast->GetScheme() == ControlScheme::Gamepad && aim.isOver(now)) {
                const bool holding = std::ranges::any_of(WASD, [&](KeyCode key) { return _held[key]; });
                if (!holding && aim.isOver(now + velocity * CURSOR_GLIDE_SECONDS)) {
                    Tap(KeyCode::Space);
                    return Pressing::Pressed;
                }
                HoldTowards(WASD, {}, 1);
                _nextFrame();
                continue;
            }
            // Within a frame's travel of it, a held key would carry the cursor past: it rests, and then taps.
            const bool holding = std::ranges::any_of(WASD, [&](KeyCode key) { return _held[key]; });
            const Vector2 way = *target - now;
            if (holding || Length(way) > _cursorSpeed * Time::UnscaledDelta() * NUDGE_FRAMES)
                HoldTowards(WASD, (way - velocity * CURSOR_GLIDE_SECONDS) / unit, HOLD_UNTIL_SCREENS);
            else
                Nudge(way, step);
            _nextFrame();
        }
        HoldTowards(WASD, {}, 1);
        return Pressing::OutOfTime;
    }

    void Launch() override { Tap(KeyCode::X); }

    bool PressPause() override {
        Tap(KeyCode::Escape);
        return true;
    }

    /// W A S D fly on and slide, the arrows climb and turn.
    void Fly(const Flight& wanted, const RemoteKeys&) override {
        HoldTowards(WASD, Vector2(wanted.strafe, wanted.forward), 0.5f);
        HoldTowards(ARROWS, Vector2(wanted.turn, wanted.climb), 0.5f);
        _nextFrame();
    }

    void Land(const RemoteKeys&) override {
        LetGo();
        Tap(KeyCode::C);
    }

private:
    /// Right, left, up, down.
    using Keys = std::array<KeyCode, 4>;
    static constexpr Keys ARROWS{KeyCode::RightArrow, KeyCode::LeftArrow, KeyCode::UpArrow, KeyCode::DownArrow};
    static constexpr Keys WASD{KeyCode::D, KeyCode::A, KeyCode::W, KeyCode::S};

    static constexpr float HOLE_GLIDE_SECONDS = 0.06f, CURSOR_GLIDE_SECONDS = 0.08f;
    static constexpr float CLOSE_ENOUGH_UNITS = 0.2f;
    static constexpr float HOLD_UNTIL_SCREENS = 0.008f; ///< In heights of the screen.
    static constexpr float RESTING_PIXELS = 2, NUDGE_FRAMES = 1.5f;

    /// Holds the one key or the two that point nearest to `way`, once it is longer than `slack` along their axes, and
    /// lets go of the rest. Held from frame to frame, they zigzag along any other direction.
    void HoldTowards(const Keys& keys, Vector2 way, float slack) {
        constexpr float NEAREST_OF_EIGHT = 0.4142f; // tan 22.5°
        const auto along = [&](float it, float other) {
            return std::abs(it) > slack && std::abs(it) > std::abs(other) * NEAREST_OF_EIGHT;
        };
        const bool x = along(way.x, way.y), y = along(way.y, way.x);
        const bool wanted[] = {x && way.x > 0, x && way.x < 0, y && way.y > 0, y && way.y < 0};
        for (int i = 0; i < 4; ++i)
            if (std::exchange(_held[keys[i]], wanted[i]) != wanted[i])
                Input::Send(InputEvent::Key(keys[i], wanted[i]));
    }

    void Tap(KeyCode key) {
        for (const bool pressed : {true, false}) {
            Input::Send(InputEvent::Key(key, pressed));
            Wait(PRESS_SECONDS);
        }
    }

    /// Near the point, with the cursor at rest, where holding a key for one whole frame would carry it past: a tap as
    /// short as the way left, as fingers do between two frames. The keyboard times it, so the game sees how short.
    void Nudge(Vector2 way, Vector2 step) {
        const bool resting = Length(step) <= RESTING_PIXELS;
        // How far the last tap went tells how fast the cursor goes.
        if (resting && _nudge) {
            const Vector2 went = Cursor() - _nudge->from;
            _cursorSpeed = std::clamp(Length(went) / _nudge->seconds, _cursorSpeed / 2, _cursorSpeed * 2);
            _nudge.reset();
        }
        const float frame = Time::UnscaledDelta(), oneFrame = _cursorSpeed * frame;
        const bool along = std::abs(way.x) >= std::abs(way.y);
        const float distance = std::abs(along ? way.x : way.y);
        if (!resting || _nudge || _cursorSpeed <= 0 || distance < RESTING_PIXELS)
            return;
        _nudge = {Cursor(), std::min(distance, oneFrame) / _cursorSpeed};
        const KeyCode key = along ? (way.x > 0 ? KeyCode::D : KeyCode::A) : (way.y > 0 ? KeyCode::W : KeyCode::S);
        InputEvent press = InputEvent::Key(key, true), release = InputEvent::Key(key, false);
        release.ago = frame * (1 - std::min(distance / oneFrame, 1.0f));
        Input::Send(press);
        Input::Send(release);
    }

    std::map<KeyCode, bool> _held;
    float _cursorSpeed = 0; ///< Pixels a second, as the cursor has been seen to go.
    struct Tapped {
        Vector2 from;
        float seconds;
    };
    std::optional<Tapped> _nudge; ///< The last tap, until the cursor rests after it.
    Vector3 _lastHolePos{};
};

} // namespace

std::unique_ptr<Hand> Hand::For(InputKind input, std::function<void()> nextFrame) {
    if (input == InputKind::Gamepad)
        return std::make_unique<GamepadHand>(std::move(nextFrame));
    if (input == InputKind::Touch)
        return std::make_unique<TouchHand>(std::move(nextFrame));
    if (input == InputKind::Keyboard)
        return std::make_unique<KeyboardHand>(std::move(nextFrame));
    return std::make_unique<MouseHand>(std::move(nextFrame));
}

void Hand::Wait(float seconds) const {
    for (float time = 0; time < seconds; time += Time::UnscaledDelta())
        _nextFrame();
}
