#include "core/RM.h"
#include "finale/headquarters/ClawMachineManager.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"

#include <optional>

namespace {

using Button = ClawMachineManager::ButtonType;

constexpr float RETRY_SECONDS = 1.5f; ///< A throw has left the hole by then.

ClawMachineManager& Machine() {
    return *World::Find("ClawMachine")->Get<ClawMachineManager>();
}

bool ConsoleIsOn() {
    const Ref<SceneObject> console = World::Find("Console");
    return console && console->IsActive();
}

struct Cell {
    int row, column;
    Ref<SceneObject> prize;
};

/// The cell whose door stands open on a prize that the claw may take, as the player sees it through the glass.
std::optional<Cell> OpenCell() {
    ClawMachineManager& machine = Machine();
    for (int row = 0; row < static_cast<int>(machine.rows.size()); ++row)
        for (int column = 0; column < static_cast<int>(machine.rows[row].positions.size()); ++column) {
            const ClawMachinePosition& cell = machine.rows[row].positions[column];
            if (cell.GetHeldObjectAvailable(machine.GetRound()) && cell.heldObject->Owner().IsActive())
                return Cell{row, column, cell.heldObject->Owner()};
        }
    return std::nullopt;
}

/// Presses a button of the console and waits for the claw to come to rest.
void PressAndWait(Robot& robot, const char* button) {
    robot.Press(button);
    robot.WaitUntil([] { return !Machine().GetIsBusy(); });
}

/// Steers the claw to the cell one button at a time, and grabs.
void Grab(Robot& robot, const Cell& cell) {
    while (Machine().GetCurrentRow() != cell.row)
        PressAndWait(robot, Machine().GetCurrentRow() < cell.row ? "UpButton" : "DownButton");
    while (Machine().GetCurrentColumn() != cell.column)
        PressAndWait(robot, Machine().GetCurrentColumn() < cell.column ? "RightButton" : "LeftButton");
    const int round = Machine().GetRound();
    robot.Press("GrabButton");
    robot.WaitUntil([&] { return Machine().GetRound() > round && !Machine().GetIsBusy(); });
}

/// The code on the note stuck to the machine's corner, which some players try for the fun of it.
void TryTheNote(Robot& robot) {
    for (const char* button : {"LeftButton", "UpButton", "UpButton", "RightButton", "DownButton"})
        PressAndWait(robot, button);
}

bool Holds(const char* name) {
    const Ref<SceneObject> object = World::Find(name);
    return object && RM::holeContents->Contains(object);
}

/// Throws the top of the hole up past the reader from the mark under the arch, until the gates open.
void ShowTheCard(Robot& robot) {
    const auto open = [] { return Robot::Shot() >= 1; };
    while (!open()) {
        if (!Holds("Keycard")) {
            robot.Swallow("Keycard");
            continue;
        }
        robot.RestUnder("Gates/Mark", [&] {
            const Ref<SceneObject> mark = World::Find("Gates/Mark");
            return open() || Length(WithY(RM::holePos - mark->Position(), 0)) < 0.3f;
        });
        if (open())
            return;
        robot.Launch();
        robot.WaitUntil(
            [&, pressed = Time::UnscaledNow()] { return open() || Time::UnscaledNow() > pressed + RETRY_SECONDS; });
    }
}

// The terminal's mark wakes the claw machine. Each prize that the claw throws out is swallowed, and the last, the
// keycard, is thrown up past the reader to open the gates; the rest is sweeping.
const Route ROUTE("scn_headquarters", [](Robot& robot) {
    robot.SweepFor(robot.Chance() * 12);
    robot.Visit("Terminal/Pad/Spot", ConsoleIsOn);
    if (robot.Chance() < 0.3f)
        TryTheNote(robot);
    while (!Holds("Keycard")) {
        if (const std::optional<Cell> cell = OpenCell()) {
            const std::string prize = cell->prize->Name();
            Grab(robot, *cell);
            robot.Swallow(prize);
        } else {
            robot.SweepFor(1);
        }
    }
    ShowTheCard(robot);
});

} // namespace
