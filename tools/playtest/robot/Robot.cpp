#include "playtest/robot/Robot.h"

#include "core/RM.h"
#include "core/buttons/Button.h"
#include "core/flow/SceneManager.h"
#include "finale/drone/NuvQuadcopterController.h"
#include "hole/FallState.h"
#include "hole/HoleScale.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/encyclopedia/NuvInventoryItem.h"
#include "interface/encyclopedia/NuvItemUI.h"
#include "interface/store/NuvStore.h"
#include "interface/widgets/ButtonDeluxe.h"
#include "interface/windows/NuvPopup.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "playtest/Playthrough.h"
#include "playtest/robot/Hand.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"
#include "presentation/camera/CameraManager.h"
#include "props/drones/QuadcopterBehavior.h"

namespace {

/// What the buttons that lead onwards call, the most pressing first.
constexpr const char* ONWARD_OPERATIONS[] = {
    "OnPressYesButton", "OnPressedCloseButton", "OnPressContinue",   "OnNextInput",
    "EndAnim",          "OnPressDoneButton",    "OnPressCloseButton"};

/// Likewise for those that close whatever hides the way out.
constexpr const char* BACK_OPERATIONS[] = {"OnPressNoButton", "OnPressCloseEncyclopediaButton", "OnPressCloseButton"};

constexpr float PATIENCE = 90;                ///< Seconds with no progress that make a stall.
constexpr float LOOK_INTERVAL = 0.4f;         ///< Seconds between looks for a button.
constexpr float READING_SECONDS = 1;          ///< Between seeing a button and pressing it.
constexpr float POPUP_OPENING_SECONDS = 0.6f; ///< For a question's window to open, and its answers to part.
constexpr float LEAD_SECONDS = 0.25f;         ///< How far ahead of a moving thing it aims.
constexpr float JIGGLE_SECONDS = 0.9f;        ///< For each position under a thing that has not fallen.
constexpr int JIGGLES = 5;
constexpr float LONGEST_ATTEMPT = 10; ///< Seconds.
constexpr float BLOCKED_SECONDS = 3;  ///< Of steering at a thing without getting nearer, which show the way is barred.
constexpr float NEARER_BY = 0.3f;     ///< Units of getting nearer that count.
constexpr float SHUN_MARGIN = 0.6f;   ///< Between the hole's rim and a thing that it keeps clear of.

// What makes a target less inviting, as extra distance.
constexpr float MISFIT_COST = 60, FAILURE_COST = 12, OPTIONAL_COST = 2, WHIM_COST = 2;

float HoleRadius() {
    return std::max(RM::holeScale->GetTransformScale(), 0.01f);
}

float HoleDistanceTo(Vector3 point) {
    return Length(WithY(point - RM::holePos, 0));
}

/// Below 1 if it looks as if it fits.
float Fit(const SceneObject& object) {
    return Sight::SizeOf(object).radius / HoleRadius();
}

bool IsLoading() {
    return RM::sceneManager && RM::sceneManager->GetIsLoadingScene();
}

/// ", under the interface", or nothing if it is in sight.
std::string Unseen(const SceneObject& object) {
    const Sight::Sighting sighting = Sight::Look(object);
    return sighting == Sight::Sighting::Seen ? "" : fmt::format(", {}", Sight::Describe(sighting));
}

/// " 'Pebble' is under the interface.", or nothing if it is in sight.
std::string WhyUnseen(const std::string& name, Sight::Sighting sighting) {
    return sighting == Sight::Sighting::Seen ? "" : fmt::format(" '{}' is {}.", name, Sight::Describe(sighting));
}

/// The buttons that would lead on, but that a player could not press.
std::string DescribeHiddenButtons() {
    std::string text;
    World::ForEachRunning<Button>([&](const Button& button) {
        for (const char* operation : ONWARD_OPERATIONS)
            if (Sight::Calls(button.Owner(), operation))
                if (const auto why = Sight::WhyNotPressable(button.Owner()))
                    text +=
                        fmt::format("\nThe button '{}' would call {}, but {}.", button.Owner().Path(), operation, *why);
    });
    return text;
}

std::string DescribeWhatIsLeft() {
    if (!RM::holeScale)
        return DescribeHiddenButtons();
    std::string text =
        DescribeHiddenButtons() +
        fmt::format("\nShot {}; the hole is at ({:.1f}, {:.1f}) with radius {:.2f}{}. Left:", Robot::Shot(),
                    RM::holePos.x, RM::holePos.z, HoleRadius(), Sight::CanSteer() ? "" : ", and held");
    for (const Ref<FallState> thing : World::FindAll<FallState>()) {
        const Ref<Rigidbody> body = thing->GetRigidbody();
        if (thing->GetInHole() || !body || (body->isKinematic && thing->freezeUntilCamera > Robot::Shot()))
            continue;
        const Vector3 at = Sight::MiddleOf(thing->Owner());
        text += fmt::format("\n  {} at ({:.1f}, {:.1f}, {:.1f}), radius {:.2f}{}{}{}", thing->Owner().Path(), at.x,
                            at.y, at.z, Sight::SizeOf(thing->Owner()).radius, thing->winOnCollected ? ", needed" : "",
                            body->isKinematic ? ", frozen" : "", Unseen(thing->Owner()));
    }
    return text;
}

/// The drone that the remote flies, while the remote shows.
Ref<QuadcopterBehavior> FlownDrone() {
    const Ref<NuvQuadcopterController> remote = RM::nuvQuadcopterController;
    return remote && remote->GetUIActive() ? remote->GetQuadcopter() : nullptr;
}

/// Where the remote's key of that id can be pressed.
std::optional<Vector2> RemoteKey(std::string_view id) {
    const Ref<NuvQuadcopterController> remote = RM::nuvQuadcopterController;
    const Ref<ButtonDeluxe> key = remote ? remote->GetButtonByID(id) : nullptr;
    return key ? Sight::PressPoint(key->Owner()) : std::nullopt;
}

/// How a player flies at a point: turns to face it, climbs or sinks to its height, and flies on until it is there. They
/// judge by where the drone is going, a moment ahead, as it trails the remote.
/// `whim`, from 0 to 1, is how fussy this player is about their aim.
Flight FlightTowards(const QuadcopterBehavior& drone, Vector3 goal, float whim) {
    constexpr float LOOK_AHEAD_SECONDS = 0.35f, FLY_ON_DEGREES = 35;
    const float TURN_SLACK_DEGREES = Lerp(5, 12, whim);
    constexpr float HEIGHT_SLACK = 0.3f, THERE = 1.5f;
    const SceneObject& body = drone.Owner();
    const Ref<Rigidbody> rigidbody = body.Get<Rigidbody>();
    const Vector3 ahead = body.Position() + (rigidbody ? rigidbody->Velocity() : Vec3::ZERO) * LOOK_AHEAD_SECONDS;
    const Vector3 way = WithY(goal - ahead, 0), heading = WithY(body.Forward(), 0);
    const float off = Length(way) > 0.01f ? Angle(heading, way) : 0;
    Flight flight;
    if (off > TURN_SLACK_DEGREES)
        flight.turn = Cross(heading, way).y > 0 ? 1 : -1;
    if (Length(way) > THERE && off < FLY_ON_DEGREES)
        flight.forward = 1;
    const float rise = goal.y - ahead.y;
    flight.climb = rise > HEIGHT_SLACK ? 1 : rise < -HEIGHT_SLACK ? -1 : 0;
    return flight;
}

} // namespace

Robot::Robot(Playthrough& playthrough)
    : _playthrough(playthrough),
      _hand(Hand::For(playthrough.options.input, [&playthrough] { playthrough.RunFrame(); })),
      _random(~playthrough.options.seed) {}

Robot::~Robot() = default;

int Robot::Shot() {
    return RM::cameraManager ? RM::cameraManager->GetIndex() : 0;
}

void Robot::PlayLevel() {
    const std::string scene = Scenes::ActiveName();
    _avoided.clear();
    PressOnUntil(Sight::CanSteer);
    if (const Route* route = Route::For(scene))
        route->play(*this);
    _avoided.clear();
    SweepUntil([&] { return IsLoading() || Scenes::ActiveName() != scene; });
    _hand->LetGo();
}

void Robot::PlayOtherWay(const std::string& route) {
    const std::string scene = Scenes::ActiveName();
    const Route* steps = Route::For(scene, route);
    if (!steps)
        throw Stall(fmt::format("{} has no route '{}'.", scene, route));
    _avoided.clear();
    _shunned.clear();
    if (steps->start == Route::Start::Steering)
        PressOnUntil(Sight::CanSteer);
    steps->play(*this);
    // What the route still avoids, it means to leave to the end.
    if (steps->ending == Route::Ending::Won)
        SweepUntil([&] { return IsLoading() || Scenes::ActiveName() != scene; });
    _hand->LetGo();
}

void Robot::PressOnUntil(const Condition& done) {
    Repeat("pressing on", done, [&] { Idle(); });
}

void Robot::QuitToTitle() {
    const auto press = [&](const char* operation) {
        return PressOnceSettled(operation, [&] { return Sight::PressableFor(operation); });
    };
    while (Scenes::ActiveName() != "titlescreen" || IsLoading()) {
        KeepPatience("quitting to the title");
        if (press("OnPressQuit")) {
            _playthrough.RunFor(READING_SECONDS);
            press("OnPressYesButton");
        } else if (!std::ranges::any_of(BACK_OPERATIONS, press) && !_hand->PressPause()) {
            press("PauseGame");
        }
        _playthrough.RunFor(3 * READING_SECONDS);
    }
    PressOnUntil([] { return Time::Scale() > 0; });
}

void Robot::SweepUntil(const Condition& done) {
    Repeat("swallowing", done, [&] { Attempt(Sight::CanSteer() ? ChooseTarget(INFINITE) : nullptr, done); });
}

void Robot::SweepFor(float seconds) {
    const float end = Time::UnscaledNow() + seconds;
    SweepUntil([end] { return Time::UnscaledNow() >= end; });
    _hand->LetGo();
}

void Robot::SweepUntilShot(int index) {
    SweepUntil([index] { return Shot() >= index; });
}

void Robot::SweepWhatFits() {
    SweepUntil([&] {
        const Ref<FallState> next = Sight::CanSteer() ? ChooseTarget(1) : nullptr;
        return Sight::CanSteer() && (!next || _failures[next] > 1);
    });
}

void Robot::Swallow(const std::string& name) {
    Ref<FallState> target;
    bool found = false;
    const Condition done = [&] { return found && (!target || target->GetInHole()); };
    Repeat(fmt::format("going for '{}'", name), done, [&] {
        if (const Ref<SceneObject> object = found ? nullptr : World::Find(name)) {
            target = *object->Get<FallState>();
            found = true;
        }
        if (target)
            _unseen = WhyUnseen(name, Sight::Look(target->Owner()));
        if (!Sight::CanSteer())
            Idle();
        else if (target && Sight::IsInPlay(*target) && Fit(target->Owner()) < 1 && _failures[target] < 2)
            Attempt(target, done);
        else
            Attempt(ChooseTarget(INFINITE), done);
    });
}

void Robot::SwallowAny(const std::function<bool(const FallState&)>& wanted, const Condition& done) {
    Repeat("going for what it is after", done, [&] {
        Ref<FallState> nearest;
        float distance = INFINITE;
        if (Sight::CanSteer())
            World::ForEachRunning<FallState>([&](FallState& thing) {
                if (!Sight::IsInPlay(thing) || !wanted(thing))
                    return;
                if (const float away = HoleDistanceTo(Sight::MiddleOf(thing.Owner())); away < distance) {
                    distance = away;
                    nearest = thing;
                }
            });
        Attempt(nearest, done);
    });
}

void Robot::Visit(const std::string& name, const Condition& done) {
    constexpr float SWEEP_RATE = 2.5f, WIDEN_RATE = 0.7f; // Radians a second.
    const float phase = _random.Range(0, 2 * PI);
    float time = 0;
    // Hidden once it has been seen, as by the hole's own crank, it is still where it was: a player goes on there.
    std::optional<Vector3> lastSeen;
    Repeat(fmt::format("visiting '{}'", name), done, [&] {
        if (const Ref<SceneObject> object = Sought(name))
            lastSeen = Sight::MiddleOf(*object);
        if (!lastSeen || !Sight::CanSteer())
            return Idle();
        const Vector3 middle = *lastSeen;
        if (time > 0 || HoleDistanceTo(middle) < HoleRadius())
            time += Time::Delta();
        const float angle = phase + time * SWEEP_RATE;
        _hand->Steer(ClearOfShunned(middle + Vector3(std::cos(angle), 0, std::sin(angle)) *
                                                 (std::sin(time * WIDEN_RATE) * HoleRadius())));
    });
}

void Robot::SteerBy(const std::string& name, const std::function<Vector3(const SceneObject&)>& goal,
                    const Condition& done) {
    Repeat(fmt::format("steering by '{}'", name), done, [&] {
        const Ref<SceneObject> object = Sought(name);
        object&& Sight::CanSteer() ? _hand->Steer(ClearOfShunned(goal(*object))) : Idle();
    });
}

void Robot::RestUnder(const std::string& name, const Condition& done) {
    SteerBy(
        name, [](const SceneObject& object) { return WithY(Sight::MiddleOf(object), 0); }, done);
}

Ref<SceneObject> Robot::Sought(const std::string& name) {
    const Ref<SceneObject> object = World::Find(name);
    const Sight::Sighting sighting = object ? Sight::Look(*object) : Sight::Sighting::NotDrawn;
    _unseen = object ? WhyUnseen(name, sighting) : fmt::format(" There is no '{}'.", name);
    return sighting == Sight::Sighting::Seen ? object : nullptr;
}

void Robot::WaitUntil(const Condition& done) {
    Repeat("waiting", done, [&] { Idle(); });
}

void Robot::WaitOnlyUntil(const Condition& done) {
    while (!done()) {
        KeepPatience("waiting");
        Idle();
    }
}

void Robot::Press(const std::string& buttonName) {
    PressWhenFound(buttonName, [&] { return World::Find(buttonName); });
}

void Robot::PressFor(const std::string& operation) {
    PressWhenFound(operation, [&] { return Sight::PressableFor(operation); });
}

void Robot::PressOnlyFor(const std::string& operation) {
    PressOnlyWhenFound(operation, [&] { return Sight::PressableFor(operation); });
}

void Robot::PressOnly(const std::string& buttonName) {
    PressOnlyWhenFound(buttonName, [&] { return World::Find(buttonName); });
}

void Robot::PressOnlyWhenFound(const std::string& label, const FindButton& find) {
    while (IsLoading() || !PressOnceSettled(label, find)) {
        KeepPatience(fmt::format("looking for the button '{}'", label));
        Idle();
    }
}

void Robot::PressWhenFound(const std::string& label, const FindButton& find) {
    const Condition pressed = [&] { return !IsLoading() && PressOnceSettled(label, find); };
    Repeat(fmt::format("looking for the button '{}'", label), pressed, [&] { Idle(); });
}

bool Robot::PressOnceSettled(const std::string& label, const FindButton& find) {
    const auto pressPoint = [&](Ref<SceneObject> button) { return button ? Sight::PressPoint(*button) : std::nullopt; };
    if (!pressPoint(find()))
        return false;
    _hand->LetGo();
    _playthrough.RunFor(READING_SECONDS);
    const Ref<SceneObject> button = find();
    const std::optional<Vector2> point = pressPoint(button);
    if (!point)
        return false;
    _playthrough.Photograph(label);
    const Aim aim{*point, [button](Vector2 at) { return button && Sight::IsOver(*button, at); },
                  [&] { return pressPoint(button); }};
    switch (_hand->Press(aim, [&] { return NearShunned(); })) {
    case Pressing::Pressed: return true;
    case Pressing::Gone: return false;
    case Pressing::GaveWay: GoRoundShunned(*point); return false;
    case Pressing::OutOfTime: break;
    }
    _playthrough.Photograph("missed");
    throw Stall(fmt::format("Missed '{}' in {}: in {:.0f} s of aiming, the cursor never came over the face of the "
                            "button '{}', so it pressed nothing.{}",
                            label, Scenes::ActiveName(), Hand::LONGEST_AIM, button->Path(), DescribeWhatIsLeft()));
}

void Robot::GoRoundShunned(Vector2 pressPoint) {
    const Vector2 toPoint = pressPoint - Vector2(RM::raycast->GetCursorPosition());
    const Vector3 right = Normalized(WithY(RM::mainCamera->Owner().Right(), 0));
    const Vector3 way = right * toPoint.x + Cross(right, Vec3::UP) * toPoint.y;
    const Vector3 heading = Length(way) > 0.01f ? Normalized(way) : right;
    constexpr float DETOUR_SECONDS = 1, AHEAD = 10;
    for (const float end = Time::UnscaledNow() + DETOUR_SECONDS; Time::UnscaledNow() < end;)
        _hand->Steer(ClearOfShunned(WithY(RM::holePos, 0) + heading * AHEAD));
    _hand->LetGo();
}

bool Robot::NearShunned() const {
    const Ref<SceneObject> shunned = Shunned();
    return shunned && Length(WithY(shunned->Position() - RM::holePos, 0)) <
                          HoleRadius() + Sight::SizeOf(*shunned).radius + SHUN_MARGIN;
}

void Robot::Launch() {
    _hand->Launch();
}

bool Robot::PressPause() {
    return _hand->PressPause();
}

void Robot::FlyBy(const std::string& name, const std::function<Vector3(const SceneObject&)>& goal,
                  const Condition& done) {
    constexpr float NEARER = 1; ///< Units closer than ever before in this step, which count as getting somewhere.
    std::optional<Vector3> lastSeen;
    float nearest = INFINITE;
    const float whim = Chance();
    Repeat(fmt::format("flying by '{}'", name), done, [&] {
        const Ref<QuadcopterBehavior> drone = FlownDrone();
        if (const Ref<SceneObject> object = Sought(name))
            lastSeen = goal(*object);
        if (!drone || !lastSeen)
            return Idle();
        // A flight swallows nothing, so patience lasts while the drone gets nearer.
        if (const float distance = Distance(drone->Owner().Position(), *lastSeen); distance < nearest - NEARER) {
            nearest = distance;
            TakeOver();
        }
        _hand->Fly(FlightTowards(*drone, *lastSeen, whim), RemoteKey);
    });
    _hand->Fly({}, RemoteKey);
}

void Robot::Land() {
    const std::string scene = Scenes::ActiveName();
    Repeat(
        "landing", [&] { return IsLoading() || Scenes::ActiveName() != scene; },
        [&] {
            if (RM::nuvpopup && RM::nuvpopup->GetIsShowing())
                return Idle();
            _hand->Land(RemoteKey);
        });
}

void Robot::AskToLand() {
    _hand->Land(RemoteKey);
}

void Robot::StepAside(float seconds) {
    constexpr float WIDTHS = 1.5f;
    const Ray view = RM::mainCamera->ViewportPointToRay({0.5f, 0.5f});
    const float toGround = view.direction.y < -0.01f ? -view.origin.y / view.direction.y : 0;
    const Vector3 middle = WithY(view.origin + view.direction * toGround, 0), hole = WithY(RM::holePos, 0);
    const Vector2 wobble = _random.InsideUnitCircle();
    const Vector3 way = Length(middle - hole) > HoleRadius() ? Normalized(middle - hole)
                                                             : Normalized(Vector3(wobble.x, 0, wobble.y) + Vec3::RIGHT);
    const Vector3 goal = hole + way * (WIDTHS * 2 * HoleRadius());
    for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
        KeepPatience("stepping aside");
        _hand->Steer(goal);
        _playthrough.RunFrame();
    }
    _hand->LetGo();
}

void Robot::Repeat(const std::string& doing, const Condition& done, const std::function<void()>& act) {
    _unseen.clear();
    while (!done()) {
        KeepPatience(doing);
        if (!PressWhatIsWaiting())
            act();
    }
}

// Patience is counted from the last progress in the world, not from the start of the step, so that steps that repeat
// without getting anywhere run out of it too.
void Robot::KeepPatience(const std::string& doing) {
    if (Time::UnscaledNow() > _playthrough.timeLimit) {
        _playthrough.Photograph("overran");
        throw Stall(fmt::format("Over the limit of {:.0f} game seconds in {} while {}.{}{}", _playthrough.timeLimit,
                                Scenes::ActiveName(), doing, _unseen, DescribeWhatIsLeft()));
    }
    if (Time::UnscaledNow() - std::max(_playthrough.LastProgress(), _tookOver) > PATIENCE) {
        _playthrough.Photograph("stalled");
        throw Stall(
            fmt::format("Stalled in {} while {}.{}{}", Scenes::ActiveName(), doing, _unseen, DescribeWhatIsLeft()));
    }
}

bool Robot::PressWhatIsWaiting() {
    if (Time::UnscaledNow() < _nextLookAtScreen || IsLoading() || PopupIsOpening())
        return false;
    _nextLookAtScreen = Time::UnscaledNow() + LOOK_INTERVAL;
    // With no way on, a player backs out of whatever screen they are in.
    const auto press = [&](const char* operation) {
        return PressOnceSettled(operation, [&] { return Sight::PressableFor(operation); });
    };
    return std::ranges::any_of(ONWARD_OPERATIONS, press) || Shop() || std::ranges::any_of(BACK_OPERATIONS, press);
}

// A player reads a question once its window has opened: as it grows, its answers lie on top of one another.
bool Robot::PopupIsOpening() {
    const bool showing = RM::nuvpopup && RM::nuvpopup->GetIsShowing();
    if (!showing)
        _popupSince = INFINITE;
    else if (_popupSince == INFINITE)
        _popupSince = Time::UnscaledNow();
    return showing && Time::UnscaledNow() < _popupSince + POPUP_OPENING_SECONDS;
}

// In the shop, with no way out yet, a player buys something of the goods that are on the shelves, priced and not yet
// theirs: the cheapest first, so that the budget goes furthest. Those marked "--" are not for sale.
bool Robot::Shop() {
    if (!RM::nuvStore || !RM::nuvStore->GetIsOpen())
        return false;
    std::vector<Ref<NuvItemUI>> goods;
    World::ForEachRunning<NuvItemUI>([&](NuvItemUI& widget) {
        using State = NuvInventoryItem::StoreItemState;
        if (widget.type == NuvItemUI::UIType::StoreItem && widget.item && widget.item->storeState == State::Available &&
            widget.GetStoreItemStateOverride() != State::Owned && Sight::PressPoint(widget.Owner()))
            goods.push_back(widget);
    });
    if (goods.empty())
        return false;
    const Ref<NuvItemUI> choice =
        *std::ranges::min_element(goods, {}, [](const Ref<NuvItemUI>& widget) { return widget->item->storeItemPrice; });
    return PressOnceSettled(choice->Owner().Name(),
                            [&] { return choice ? Ref<SceneObject>(choice->Owner()) : Ref<SceneObject>(); });
}

void Robot::Idle() {
    _hand->LetGo();
    _playthrough.RunFrame();
}

Ref<FallState> Robot::ChooseTarget(float largestFit) {
    if (std::exchange(_holeScaleAtFailure, RM::holeScale->GetScale()) != RM::holeScale->GetScale())
        for (auto& entry : _failures)
            entry.second = std::max(entry.second - 1, 0);

    Ref<FallState> best;
    float lowestCost = INFINITE;
    World::ForEachRunning<FallState>([&](FallState& thing) {
        if (!Sight::IsInPlay(thing) || _avoided.contains(thing.Owner().Name()) || Inseparable(thing.Owner()))
            return;
        const float fit = Fit(thing.Owner());
        const float cost = HoleDistanceTo(Sight::MiddleOf(thing.Owner())) + MISFIT_COST * std::max(fit - 0.9f, 0.0f) +
                           FAILURE_COST * static_cast<float>(_failures[thing]) +
                           (thing.winOnCollected ? 0 : OPTIONAL_COST) + WHIM_COST * _random.Value();
        if (fit <= largestFit && cost < lowestCost) {
            lowestCost = cost;
            best = thing;
        }
    });
    return best;
}

void Robot::Attempt(Ref<FallState> target, const Condition& done) {
    if (!target)
        return Idle();

    const float began = Time::Now();
    Vector3 offset = Jiggle(target->Owner(), 0);
    float timeUnder = 0;
    // A player who sees the hole stop short of a thing, however they steer, gives it up for something else.
    float nearest = INFINITE, nearerAt = began;
    for (int jiggles = 0; target && Sight::IsInPlay(*target) && Sight::CanSteer() && !done();) {
        const Rigidbody& body = *target->GetRigidbody();
        const Vector3 middle = body.WorldCenterOfMass();
        const float distance = HoleDistanceTo(middle);
        const bool under = distance < HoleRadius();
        if (under || distance < nearest - NEARER_BY) {
            nearest = std::min(nearest, distance);
            nearerAt = Time::Now();
        }
        if (jiggles > JIGGLES || Time::Now() - began > LONGEST_ATTEMPT || Time::Now() - nearerAt > BLOCKED_SECONDS) {
            ++_failures[target];
            return;
        }
        if (under || jiggles > 0)
            timeUnder += Time::Delta();
        if (timeUnder > JIGGLE_SECONDS) {
            timeUnder = 0;
            offset = Jiggle(target->Owner(), ++jiggles);
        }
        _hand->Steer(ClearOfShunned(middle + offset + (under ? Vec3::ZERO : body.Velocity() * LEAD_SECONDS)));
        if (Time::Scale() == 0)
            return;
    }
    _playthrough.RunFrame();
}

Ref<SceneObject> Robot::Shunned() const {
    const Ref<SceneObject> shunned = _shunned.empty() ? nullptr : World::Find(_shunned);
    const Ref<FallState> thing = shunned ? shunned->Get<FallState>() : nullptr;
    const Ref<Rigidbody> body = thing ? thing->GetRigidbody() : nullptr;
    // Once seen, a player remembers where it is, also when it is out of sight.
    return thing && thing->IsRunning() && !thing->GetInHole() && body && !body->isKinematic ? shunned : nullptr;
}

bool Robot::Inseparable(const SceneObject& target) const {
    const Ref<SceneObject> shunned = Shunned();
    if (!shunned)
        return false;
    const float apart = Sight::SizeOf(target).radius + Sight::SizeOf(*shunned).radius + SHUN_MARGIN;
    return Length(WithY(Sight::MiddleOf(target) - shunned->Position(), 0)) < apart;
}

// The hole keeps its rim off the shunned thing: it takes what lies near it from the far side, goes round it, and backs
// away when it has come too near.
Vector3 Robot::ClearOfShunned(Vector3 goal) const {
    const Ref<SceneObject> shunned = Shunned();
    if (!shunned)
        return goal;
    const float clearance = HoleRadius() + Sight::SizeOf(*shunned).radius + SHUN_MARGIN;
    const Vector3 hole = WithY(RM::holePos, 0), thing = WithY(shunned->Position(), 0);
    const auto outside = [&](Vector3 point, float distance) {
        const Vector3 away = WithY(point, 0) - thing;
        return thing + (Length(away) > 0.01f ? Normalized(away) : Vec3::RIGHT) * distance;
    };
    if (Length(WithY(goal, 0) - thing) < clearance)
        goal = outside(goal, clearance);
    if (Length(hole - thing) < clearance)
        return outside(hole, clearance + SHUN_MARGIN);
    // Passing it: a point beside it, on the side of the path, until the way on is clear.
    const Vector3 path = WithY(goal, 0) - hole;
    if (Length(path) < 0.01f)
        return goal;
    const float along = Dot(thing - hole, Normalized(path));
    if (along <= 0 || along >= Length(path))
        return goal;
    const Vector3 nearest = hole + Normalized(path) * along;
    if (Length(nearest - thing) >= clearance)
        return goal;
    return outside(Length(nearest - thing) > 0.01f ? nearest : thing + Cross(path, Vec3::UP), clearance + SHUN_MARGIN);
}

Vector3 Robot::Jiggle(const SceneObject& target, int count) {
    const Vector2 wobble = _random.InsideUnitCircle() * HoleRadius();
    if (count == 0)
        return Vector3(wobble.x, 0, wobble.y) * 0.15f;

    // A long thing tips in when one end has nothing under it; a tall one when the rim trips it.
    const Vector3 along = WithY(Sight::SizeOf(target).longAxis, 0);
    const float reach = HoleRadius() * _random.Range(0.5f, 0.95f) * (count % 2 ? 1.0f : -1.0f);
    if (Length(along) > 0.5f && count < JIGGLES - 1)
        return Normalized(along) * reach + Vector3(wobble.x, 0, wobble.y) * 0.1f;
    return Normalized(Vector3(wobble.x, 0, wobble.y)) * reach;
}
