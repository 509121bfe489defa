#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Time.h"
#include "platform/math/Random.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

class FallState;
class Hand;
class Playthrough;
class SceneObject;

/// The robot got nowhere for too long. The text says what it was doing, and what was left where.
class Stall final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A player. It may read the world, and acts only through its `Hand`; the game cannot tell that it is there.
///
/// Each call plays on until it has done what it says, or throws `Stall`. Meanwhile the robot presses whatever holds the
/// game up: cards, dialogue, the phone. Objects are given by name or by the end of their path, and need not exist yet.
class Robot {
public:
    using Condition = std::function<bool()>;

    explicit Robot(Playthrough& playthrough);
    ~Robot();

    /// Follows the level's route, if it has one, then swallows what is left until the game moves on.
    void PlayLevel();
    /// Follows the level's route of that name, which takes a detour or leaves the level otherwise than by winning.
    void PlayOtherWay(const std::string& route);
    /// Presses on through menus, dialogue and results.
    void PressOnUntil(const Condition& done);
    /// Opens the pause menu, and leaves by it.
    void QuitToTitle();

    // The steps of a route.

    /// Swallows whatever fits, nearest first.
    void SweepUntil(const Condition& done);
    void SweepFor(float seconds);
    void SweepUntilShot(int index);
    /// Until nothing is in play that looks as if it fits.
    void SweepWhatFits();
    /// Goes after that thing, and after whatever fits while it does not.
    void Swallow(const std::string& name);
    /// Goes after the nearest thing in play that `wanted` picks, and stands by while there is none, until `done`.
    void SwallowAny(const std::function<bool(const FallState&)>& wanted, const Condition& done);
    /// Keeps the hole moving about under the object.
    void Visit(const std::string& name, const Condition& done);
    /// Keeps steering to wherever `goal` says of that object, while it is in sight, for a step that the others cannot
    /// express.
    void SteerBy(const std::string& name, const std::function<Vector3(const SceneObject&)>& goal,
                 const Condition& done);
    /// Keeps the hole under the middle of what is drawn of that object.
    void RestUnder(const std::string& name, const Condition& done);
    /// Stands still.
    void WaitUntil(const Condition& done);
    /// The same, pressing nothing meanwhile.
    void WaitOnlyUntil(const Condition& done);
    void Press(const std::string& buttonName);
    /// Presses the button that calls that operation.
    void PressFor(const std::string& operation);
    /// The same, pressing nothing else while it waits for the button to show.
    void PressOnlyFor(const std::string& operation);
    /// Presses the button of that name, pressing nothing else while it waits for it to show.
    void PressOnly(const std::string& buttonName);
    void Launch();
    /// Presses the device's own pause key or button. False if it has none.
    bool PressPause();

    // Where a level hands over a drone's remote.

    /// Flies the drone towards wherever `goal` says of that object, until `done`. Out of sight, the object is flown to
    /// where it was last seen.
    void FlyBy(const std::string& name, const std::function<Vector3(const SceneObject&)>& goal, const Condition& done);
    /// Asks the remote to land, answers its question, and waits until the game has moved on.
    void Land();
    /// Asks the remote to land, as the device does: by the remote's key on the screen, or by a button of its own.
    void AskToLand();

    /// Moves the hole off by a few of its widths, towards the middle of the view, so that what it threw straight up
    /// does not fall back in.
    void StepAside(float seconds);
    /// Sweeps do not go for things of that name, until `StopAvoiding`.
    void Avoid(const std::string& name) { _avoided.insert(name); }
    void StopAvoiding(const std::string& name) {
        _avoided.erase(name);
        if (_shunned == name)
            _shunned.clear();
    }
    /// Sweeps, visits and steering also keep the hole clear of that thing, and sweeps leave what lies near it, until
    /// `StopAvoiding`.
    void KeepClearOf(const std::string& name) { _shunned = name; }

    /// Patience starts afresh, as when someone else has had the controls.
    void TakeOver() { _tookOver = Time::UnscaledNow(); }

    static int Shot();
    /// From 0 to 1, by the robot's own seed.
    float Chance() { return _random.Value(); }

private:
    /// Repeats `act`, which must let time pass.
    void Repeat(const std::string& doing, const Condition& done, const std::function<void()>& act);
    /// Throws `Stall` once the world has got nowhere for too long, or the run is past its limit.
    void KeepPatience(const std::string& doing);
    /// That object, if it is in sight; meanwhile the stall's text says why it is not.
    Ref<SceneObject> Sought(const std::string& name);
    bool PressWhatIsWaiting();
    bool Shop();
    bool PopupIsOpening();
    /// The button that a step is after, if it is there.
    using FindButton = std::function<Ref<SceneObject>()>;
    void PressWhenFound(const std::string& label, const FindButton& find);
    void PressOnlyWhenFound(const std::string& label, const FindButton& find);
    /// Once the button shows, reads it for a moment and presses it. Throws `Stall` when the cursor cannot be brought
    /// over it.
    bool PressOnceSettled(const std::string& label, const FindButton& find);
    void Idle();

    Ref<FallState> ChooseTarget(float largestFit);
    void Attempt(Ref<FallState> target, const Condition& done);
    Vector3 Jiggle(const SceneObject& target, int count);
    /// The thing that sweeps keep clear of, while it is in play.
    Ref<SceneObject> Shunned() const;
    /// The hole's rim is within the margin of what it keeps clear of.
    bool NearShunned() const;
    /// A stick or the keys carry the hole along with the pointer: about to pass over what it keeps clear of, the hole
    /// goes round it for a moment, as a player would, on its way to where the pointer was going.
    void GoRoundShunned(Vector2 pressPoint);
    /// So near the shunned thing that the hole cannot take one without the other.
    bool Inseparable(const SceneObject& target) const;
    /// Where the hole is steered instead, when `goal` would take it over the shunned thing.
    Vector3 ClearOfShunned(Vector3 goal) const;

    Playthrough& _playthrough;
    std::unique_ptr<Hand> _hand;
    RandomGenerator _random;
    std::set<std::string> _avoided;
    std::string _shunned;
    std::map<Ref<FallState>, int> _failures; ///< One is forgiven each time that the hole grows.
    float _holeScaleAtFailure = 0;
    float _nextLookAtScreen = 0;
    float _tookOver = 0;
    float _popupSince = INFINITE; ///< When the question that shows now was asked.
    std::string _unseen;          ///< Why the thing that the step is after cannot be seen, as a sentence.
};
