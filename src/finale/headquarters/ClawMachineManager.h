#pragma once

#include "platform/scene/Component.h"

#include <algorithm>
#include <array>
#include <vector>

class FallState;

/// One cell of the claw machine's grid, behind its own small door.
struct ClawMachinePosition {
    Ref<SceneObject> door;     ///< Swung about its local x.
    Ref<SceneObject> position; ///< Where the claw stands in front of the cell.
    Ref<FallState> heldObject; ///< None once it has been grabbed.
    int heldObjectAppearsOnRound = 0;
    Vector3 heldObjectStartPosition{}; ///< Recorded when the place starts.

    void Setup();
    bool GetHeldObjectAvailable(int currentRound) const;
    Vector3 GetHeldObjectStartPosition() const { return heldObjectStartPosition; }
};

struct ClawMachineRow {
    std::vector<ClawMachinePosition> positions; ///< One per column; the first row says how many columns there are.
};

/// The claw machine, steered by five world buttons. Each throw brings on the next round's prizes, and a hidden run of
/// five presses opens the vault.
class ClawMachineManager final : public Component {
public:
    enum class ButtonType { Up, Down, Left, Right, Grab };

    static constexpr float TIME_CLAW_MOVE_ROW = 0.55f, TIME_CLAW_MOVE_COLUMN = 0.65f; // Seconds.
    static constexpr float CLAW_FAIL_SHAKE_TIME = 0.3f, CLAW_FAIL_SHAKE_DIST = 0.18f, CLAW_FAIL_SHAKE_SPEED = 25;
    static constexpr float CLAW_GRAB_MOVE_DISTANCE = 0.55f, CLAW_GRAB_MOVE_DISTANCE_FAIL = 0.19f;
    static constexpr float CLAW_GRAB_THROW_ROTATE = 120; // Degrees.
    static constexpr float CLAW_GRAB_MOVE_TIME = 0.3f, CLAW_GRAB_WAIT_TIME = 0.4f, CLAW_GRAB_MOVE_BACK_TIME = 0.2f;
    static constexpr float CLAW_GRAB_THROW_TIME = 0.4f;
    static constexpr float CLAW_THROW_FORCE = 3; ///< Units a second.
    /// The first press does not come again, so a wrong press never hides the start of a new try.
    static constexpr std::array<ButtonType, 5> SECRET_KEY{ButtonType::Left, ButtonType::Up, ButtonType::Up,
                                                          ButtonType::Right, ButtonType::Down};
    static_assert(std::ranges::count(SECRET_KEY, SECRET_KEY[0]) == 1);

    Ref<SceneObject> claw;
    Ref<SceneObject> clawMagnetHolder; ///< Below the claw; pushes into a cell and holds what it grabs.
    Ref<SceneObject> crossbar;         ///< Follows the claw's height.
    std::vector<ClawMachineRow> rows;  ///< Up goes to the next higher index.
    int startRow = 0, startColumn = 0;
    bool _wrapDirections = false;
    Vector3 _heldObjectBackOrigin{0, 0, 2}; ///< Whence a newly shown prize slides into its cell.

    void OnPressButtonUp() { OnPressButton(ButtonType::Up); }
    void OnPressButtonDown() { OnPressButton(ButtonType::Down); }
    void OnPressButtonLeft() { OnPressButton(ButtonType::Left); }
    void OnPressButtonRight() { OnPressButton(ButtonType::Right); }
    void OnPressButtonGrab() { OnPressButton(ButtonType::Grab); }
    void OnPressButton(ButtonType bType);

    void SetClawPosition(int row, int column, bool animate);
    void ClawMoveFail();
    void TryGrab();
    void UpdateHeldObjectRound();

    int GetCurrentRow() const { return _currentRow; }
    int GetCurrentColumn() const { return _currentColumn; }
    int GetRound() const { return _currentHeldObjectRound; }
    int GetSecretProgress() const { return _secretProgress; }
    bool GetIsBusy() const { return _clawIsMoving || _clawIsGrabbing; }

private:
    int _currentRow = 0, _currentColumn = 0;
    int _currentHeldObjectRound = 0, _lastHeldObjectRound = -1;
    int _secretProgress = 0;
    bool _clawIsMoving = false, _clawIsGrabbing = false;
    RoutineHandle _clawGrabRoutine;

    void OnStart() override;
    void OnUpdate() override;
    void CheckRounds() const;

    /// The cell, or none (logged) when the grid does not have it.
    ClawMachinePosition* Cell(int row, int column);
    int Columns() const { return rows.empty() ? 0 : static_cast<int>(rows[0].positions.size()); }

    Routine SetupRoutine();
    Routine ClawPositionRoutine(int row, int column);
    Routine ClawPositionFailRoutine();
    Routine ClawGrabRoutine();
    Routine SetHeldObject(ClawMachinePosition& clawPos, bool on);
};
