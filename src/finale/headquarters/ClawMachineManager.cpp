/*
 * Turns button presses into claw moves and grabs, which run as routines over several frames. A
 * direction press picks the neighbouring cell and moves the claw there, or shakes it at the edge
 * of the grid. A grab waits for the claw to rest, pulls the prize out, throws it and raises the
 * round, after which the doors are brought into line with the new round. The moving and grabbing
 * flags keep presses from starting a second motion over a running one, and the two round counters
 * tell which prizes are new.
 */
#include "finale/headquarters/ClawMachineManager.h"

#include "core/util/Utils.h"
#include "finale/headquarters/HQVaultManager.h"
#include "hole/FallState.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/base/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

#include <set>

REGISTER_RECORD(ClawMachinePosition, FIELDS(door, position, heldObject, heldObjectAppearsOnRound));
REGISTER_RECORD(ClawMachineRow, FIELDS(positions));
REGISTER_COMPONENT(ClawMachineManager,
                   FIELDS(claw, clawMagnetHolder, crossbar, rows, startRow, startColumn, _wrapDirections,
                          _heldObjectBackOrigin),
                   OPERATIONS(OnPressButtonUp, OnPressButtonDown, OnPressButtonLeft, OnPressButtonRight,
                              OnPressButtonGrab, UpdateHeldObjectRound));

namespace {
constexpr int FROZEN_FOR_GOOD = 999; ///< Shots that no level has: only the claw lets a prize go.
// A leg of a move no longer than this is skipped, with its sound.
constexpr float MOVE_THRESHOLD = 0.1f;
// RELEASE_AFTER has to stay below CLAW_GRAB_THROW_TIME, or the throw would end with the prize
// still on the claw.
constexpr float GRAB_FAIL_TIME = 0.105f, RELEASE_AFTER = 0.24f, REST_AFTER_THROW = 1, TILT_BACK_TIME = 1;
constexpr float DOOR_OPEN = 90, DOOR_CLOSED = 0.01f, DOOR_TIME = 0.5f, SLIDE_IN_TIME = 2;
} // namespace

void ClawMachinePosition::Setup() {
    if (!heldObject)
        return;
    // A prize of a later round is hidden, so its fall state may not have started yet: freeze its body by hand.
    if (const Ref<Rigidbody> body = heldObject->Get<Rigidbody>())
        body->isKinematic = true;
    heldObject->SetCamUnfreze(FROZEN_FOR_GOOD);
    // Taken before any slide moves the prize, because SetHeldObject starts and ends its slide from
    // this point.
    heldObjectStartPosition = heldObject->Owner().Position();
}

// A prize stays available after its own round: one of round 1 is refused in round 0 and can be
// grabbed in rounds 1, 2 and later.
bool ClawMachinePosition::GetHeldObjectAvailable(int currentRound) const {
    return heldObject && currentRound >= heldObjectAppearsOnRound;
}

void ClawMachineManager::OnStart() {
    CheckRounds();
    for (ClawMachineRow& row : rows)
        for (ClawMachinePosition& cell : row.positions)
            cell.Setup();
    SetClawPosition(startRow, startColumn, false);
    StartRoutine(SetupRoutine());
}

// A round with no prize to throw would leave the rounds after it waiting for ever, and a later prize that already
// shows could be taken out of turn.
void ClawMachineManager::CheckRounds() const {
    std::set<int> rounds;
    for (const ClawMachineRow& row : rows) {
        // Columns() reads the first row alone, so a shorter row would have edges that the button
        // handling does not see.
        if (row.positions.size() != rows[0].positions.size())
            Log::Error("{}: a row of the claw machine has {} cells where the first has {}", Owner().Path(),
                       row.positions.size(), rows[0].positions.size());
        for (const ClawMachinePosition& cell : row.positions) {
            if (!cell.heldObject)
                continue;
            rounds.insert(cell.heldObjectAppearsOnRound);
            if (cell.heldObjectAppearsOnRound > 0 && cell.heldObject->Owner().IsActiveSelf())
                Log::Error("{}: the prize {} of round {} shows before its round", Owner().Path(),
                           cell.heldObject->Owner().Path(), cell.heldObjectAppearsOnRound);
        }
    }
    // The set is sorted, so its last element is the highest round; rounds 0, 1 and 3 report 2 as
    // the gap. The empty test guards the read of that last element.
    for (int round = 0; !rounds.empty() && round < *rounds.rbegin(); ++round)
        if (!rounds.contains(round))
            Log::Error("{}: the claw machine has no prize for round {}, so the rounds after it never come",
                       Owner().Path(), round);
}

Routine ClawMachineManager::SetupRoutine() {
    co_await NextFrame();
    co_await NextFrame();
    UpdateHeldObjectRound();
}

void ClawMachineManager::OnUpdate() {
    if (!claw || !crossbar)
        return;
    Vector3 bar = crossbar->Position();
    // Only the height is copied; the crossbar keeps its own x and z.
    bar.y = claw->Position().y;
    crossbar->SetPosition(bar);
}

// A cell without a position marker counts as missing too, so callers may use the marker of a
// returned cell unchecked.
ClawMachinePosition* ClawMachineManager::Cell(int row, int column) {
    if (row >= 0 && row < static_cast<int>(rows.size()) && column >= 0 &&
        column < static_cast<int>(rows[row].positions.size()) && rows[row].positions[column].position)
        return &rows[row].positions[column];
    Log::Error("{}: the claw machine has no cell at row {}, column {}", Owner().Path(), row, column);
    return nullptr;
}

void ClawMachineManager::OnPressButton(ButtonType bType) {
    // The sequence is counted before the busy checks, so presses that the claw ignores still
    // advance it. The size test comes first because progress stays at 5 after a full run, and the
    // next press then starts over at 1 or 0.
    if (_secretProgress < static_cast<int>(SECRET_KEY.size()) && bType == SECRET_KEY[_secretProgress]) {
        if (++_secretProgress == static_cast<int>(SECRET_KEY.size())) {
            Log::Info("Secret unlocked!");
            HQVaultManager::Unlock();
        }
    } else {
        // A wrong press that is itself the first of the sequence counts as a new start: Left, Up,
        // Left leaves the progress at 1, not 0.
        _secretProgress = bType == SECRET_KEY[0] ? 1 : 0;
    }

    // Handled ahead of the busy check, so a grab pressed during a move waits for its end, while a
    // direction press is dropped.
    if (bType == ButtonType::Grab) {
        TryGrab();
        return;
    }
    if (_clawIsMoving || _clawIsGrabbing)
        return;
    // -1 marks a step off the grid. With three rows, Up from row 2 gives 0 when wrapping and
    // otherwise -1, which shakes the claw.
    const int lastRow = static_cast<int>(rows.size()) - 1, lastColumn = Columns() - 1;
    int row = _currentRow, column = _currentColumn;
    switch (bType) {
    case ButtonType::Up: row = row >= lastRow ? (_wrapDirections ? 0 : -1) : row + 1; break;
    case ButtonType::Down: row = row <= 0 ? (_wrapDirections ? lastRow : -1) : row - 1; break;
    case ButtonType::Left: column = column <= 0 ? (_wrapDirections ? lastColumn : -1) : column - 1; break;
    case ButtonType::Right: column = column >= lastColumn ? (_wrapDirections ? 0 : -1) : column + 1; break;
    case ButtonType::Grab: break;
    }
    if (row < 0 || column < 0) {
        ClawMoveFail();
        return;
    }
    // Checked before the current cell changes, so a missing cell leaves the claw and its indices
    // as they were.
    if (!Cell(row, column))
        return;
    _currentRow = row;
    _currentColumn = column;
    SetClawPosition(row, column, true);
}

// Without animation this records the cell and jumps there. With it, only the motion is started, so
// the caller records the row and column first, as OnPressButton does.
void ClawMachineManager::SetClawPosition(int row, int column, bool animate) {
    if (!animate) {
        const ClawMachinePosition* cell = Cell(row, column);
        if (!cell || !claw)
            return;
        _currentRow = row;
        _currentColumn = column;
        claw->SetPosition(cell->position->Position());
        return;
    }
    if (_clawIsMoving || _clawIsGrabbing) {
        Log::Info("Cancelling a claw move queue");
        return;
    }
    StartRoutine(ClawPositionRoutine(row, column));
}

// Moves in two legs, first height and depth, then sideways. A step along one row has no height to
// cover, so it runs the second leg alone and takes 0.65 seconds.
Routine ClawMachineManager::ClawPositionRoutine(int row, int column) {
    _clawIsMoving = true;
    const ClawMachinePosition* cell = Cell(row, column);
    if (cell && claw) {
        const Vector3 target = cell->position->Position();
        if (std::abs(target.y - claw->Position().y) > MOVE_THRESHOLD) {
            Audio::Play("sfx_machine_move");
            co_await Tween::MoveTo(claw, {claw->Position().x, target.y, target.z}, TIME_CLAW_MOVE_ROW)
                .Eased(EaseType::Linear);
        }
        if (std::abs(target.x - claw->Position().x) > MOVE_THRESHOLD) {
            Audio::Play("sfx_machine_move");
            co_await Tween::MoveTo(claw, target, TIME_CLAW_MOVE_COLUMN).Eased(EaseType::Linear);
        }
    }
    _clawIsMoving = false;
}

void ClawMachineManager::ClawMoveFail() {
    if (!_clawIsMoving && claw)
        StartRoutine(ClawPositionFailRoutine());
}

Routine ClawMachineManager::ClawPositionFailRoutine() {
    Audio::Play("sfx_machine_move", 0.5f);
    _clawIsMoving = true;
    const Vector3 origin = claw->Position();
    for (float timer = 0; timer <= CLAW_FAIL_SHAKE_TIME; timer += Time::Delta()) {
        const float t = timer / CLAW_FAIL_SHAKE_TIME;
        // The strength runs on 1 - t, so the shake starts at full and fades to nothing at the end.
        const float amount = Lerp(0.0f, 1.0f, Easing::Evaluate(EaseType::EaseOutExpo, 1 - t));
        claw->SetPosition(Utils::GetShakeOffsetPosition(origin, CLAW_FAIL_SHAKE_DIST, CLAW_FAIL_SHAKE_SPEED, amount));
        co_await NextFrame();
    }
    // The last shaken position is still off by some amount; putting the origin back keeps repeated
    // failures from adding up to a drift.
    claw->SetPosition(origin);
    _clawIsMoving = false;
}

void ClawMachineManager::TryGrab() {
    // The handle covers the time when a grab is still waiting for a move and _clawIsGrabbing is
    // not yet set; without it a second press would start a second grab.
    if (_clawIsGrabbing || _clawGrabRoutine || !claw || !clawMagnetHolder)
        return;
    _clawGrabRoutine = StartRoutine(ClawGrabRoutine());
}

Routine ClawMachineManager::ClawGrabRoutine() {
    // Noted before the throw can raise the round. After a throw in round 0 the pair is 0 and 1, so
    // prizes of round 1 are new; after a miss both are equal and nothing slides in again.
    _lastHeldObjectRound = _currentHeldObjectRound;
    while (_clawIsMoving) {
        co_await NextFrame();
        Log::Info("Waiting for claw to finish moving");
    }
    _clawIsGrabbing = true;
    // This points into rows and is used again after a wait, so the grid must not be resized while
    // a grab runs.
    ClawMachinePosition* cell = Cell(_currentRow, _currentColumn);
    Ref<FallState> held = cell ? cell->heldObject : nullptr;
    const bool available = cell && cell->GetHeldObjectAvailable(_currentHeldObjectRound);
    const Vector3 start = clawMagnetHolder->LocalPosition();

    if (available) {
        Audio::Play("sfx_machine_drill");
        co_await Tween::MoveTo(clawMagnetHolder, start + Vec3::BACK * CLAW_GRAB_MOVE_DISTANCE, CLAW_GRAB_MOVE_TIME)
            .Local()
            .Eased(EaseType::Linear);
        Log::Info("Actually grabbed an object");
        if (held)
            held->Owner().SetParent(clawMagnetHolder);
        // Emptying the cell makes the next door update close it and stops a second grab there; the
        // local reference keeps hold of the prize for the throw.
        cell->heldObject = nullptr;
    } else {
        Audio::Play("sfx_machine_drill", 0.5f);
        co_await Tween::MoveTo(clawMagnetHolder, start + Vec3::BACK * CLAW_GRAB_MOVE_DISTANCE_FAIL, GRAB_FAIL_TIME)
            .Local()
            .Eased(EaseType::EaseInBack);
    }
    co_await Seconds(CLAW_GRAB_WAIT_TIME);
    co_await Tween::MoveTo(clawMagnetHolder, start, CLAW_GRAB_MOVE_BACK_TIME).Local().Eased(EaseType::Linear);
    co_await Seconds(CLAW_GRAB_WAIT_TIME);

    if (available) {
        Audio::Play("sfx_machine_throw");
        // Not awaited, because the prize has to leave in mid-swing: the loop below runs beside the
        // tilt for the same 0.4 seconds and lets go on the first frame past 0.24.
        Tween::RotateTo(claw, {CLAW_GRAB_THROW_ROTATE, 0, 0}, CLAW_GRAB_THROW_TIME)
            .Local()
            .Eased(EaseType::EaseOutExpo);
        bool released = false;
        for (float timer = 0; timer < CLAW_GRAB_THROW_TIME; timer += Time::Delta()) {
            if (timer > RELEASE_AFTER && !std::exchange(released, true) && held) {
                Log::Info("Actually launching an object");
                held->Owner().SetParent(nullptr);
                held->Unfreeze();
                // Pushed only after Unfreeze, since a kinematic body does not respond to forces.
                // VelocityChange ignores mass, so heavy and light prizes leave at the same speed.
                if (const Ref<Rigidbody> body = held->GetRigidbody())
                    body->AddForce(-clawMagnetHolder->Forward() * CLAW_THROW_FORCE, ForceMode::VelocityChange);
                // Only a prize let go raises the round, so a failed grab brings nothing new.
                ++_currentHeldObjectRound;
            }
            co_await NextFrame();
        }
        co_await Seconds(REST_AFTER_THROW);
        Audio::Play("sfx_machine_move", 0.5f);
        co_await Tween::RotateTo(claw, {DOOR_CLOSED, 0, 0}, TILT_BACK_TIME).Local().Eased(EaseType::EaseOutQuad);
    }
    Log::Info("Done grabbing");
    _clawIsGrabbing = false;
    _clawGrabRoutine = {};
    UpdateHeldObjectRound();
}

// A prize left over from an earlier round matches none of the three cases, so its door stays as it
// is. With last round 0 and current round 1, a prize of round 1 slides in, one of round 2 stays
// shut away, and an empty cell is closed.
void ClawMachineManager::UpdateHeldObjectRound() {
    for (ClawMachineRow& row : rows)
        for (ClawMachinePosition& cell : row.positions) {
            if (!cell.door) {
                Log::Error("{}: a cell of the claw machine has no door", Owner().Path());
                continue;
            }
            if (!cell.heldObject)
                StartRoutine(SetHeldObject(cell, false));
            else if (cell.heldObjectAppearsOnRound == _currentHeldObjectRound &&
                     cell.heldObjectAppearsOnRound > _lastHeldObjectRound)
                StartRoutine(SetHeldObject(cell, true));
            else if (cell.heldObjectAppearsOnRound > _currentHeldObjectRound)
                StartRoutine(SetHeldObject(cell, false));
        }
}

// Switching on needs a cell that has both a door and a prize, which the caller has checked.
Routine ClawMachineManager::SetHeldObject(ClawMachinePosition& clawPos, bool on) {
    const Ref<SceneObject> door = clawPos.door;
    if (!on) {
        co_await NextFrame();
        if (door)
            Tween::RotateTo(door, {DOOR_CLOSED, 0, 0}, DOOR_TIME).Local().Eased(EaseType::EaseOutExpo);
        co_return;
    }
    SceneObject& object = clawPos.heldObject->Owner();
    const Vector3 start = clawPos.heldObjectStartPosition;
    object.SetActive(true);
    // With the default offset, a prize that belongs at z 5 starts at z 7 and takes two seconds to
    // arrive. Neither tween is awaited, so the door opens during the slide.
    object.SetPosition(start + _heldObjectBackOrigin);
    Tween::RotateTo(door, {DOOR_OPEN, 0, 0}, DOOR_TIME).Local().Eased(EaseType::EaseOutExpo);
    Tween::MoveTo(Ref<SceneObject>(&object), start, SLIDE_IN_TIME).Eased(EaseType::Linear);
}
