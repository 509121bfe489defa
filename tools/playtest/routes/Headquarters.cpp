#include "core/RM.h"
#include "finale/headquarters/ClawMachineManager.h"
#include "finale/headquarters/HQLeafblower.h"
#include "hole/FallState.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"
#include "playtest/robot/Sight.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Button = ClawMachineManager::ButtonType;

constexpr float RETRY_SECONDS = 1.5f; ///< A throw has left the hole by then.
constexpr float PRESS_SECONDS = 1.5f; ///< After a press that the claw has not answered, a player presses again.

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

/// Presses a button of the console, again if a press goes astray, until the claw has done what was asked.
void PressUntil(Robot& robot, const char* button, const Robot::Condition& done) {
    while (!done()) {
        robot.Press(button);
        robot.WaitUntil([&, pressed = Time::UnscaledNow()] {
            return done() || (!Machine().GetIsBusy() && Time::UnscaledNow() > pressed + PRESS_SECONDS);
        });
    }
}

/// Steers the claw to the cell one button at a time, and grabs; a press that lands on the wrong button is put right.
void Grab(Robot& robot, const Cell& cell) {
    ClawMachineManager& machine = Machine();
    const int round = machine.GetRound();
    while (machine.GetRound() == round) {
        while (machine.GetCurrentRow() != cell.row) {
            const int row = machine.GetCurrentRow();
            PressUntil(robot, row < cell.row ? "UpButton" : "DownButton",
                       [&] { return machine.GetCurrentRow() != row && !machine.GetIsBusy(); });
        }
        while (machine.GetCurrentColumn() != cell.column) {
            const int column = machine.GetCurrentColumn();
            PressUntil(robot, column < cell.column ? "RightButton" : "LeftButton",
                       [&] { return machine.GetCurrentColumn() != column && !machine.GetIsBusy(); });
        }
        robot.Press("GrabButton");
        robot.WaitUntil([&, pressed = Time::UnscaledNow()] {
            return !machine.GetIsBusy() && Time::UnscaledNow() > pressed + PRESS_SECONDS;
        });
    }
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

/// Throws out whatever lies on top of the keycard, and moves on before it lands, leaving it be for now.
void ThrowAway(Robot& robot, std::vector<std::string>& thrown) {
    const Ref<SceneObject> top = RM::holeContents->GetTopObject();
    robot.Launch();
    if (top) {
        thrown.push_back(top->Name());
        robot.Avoid(top->Name());
    }
    robot.SweepFor(RETRY_SECONDS);
}

/// Throws the keycard up past the reader from the mark under the arch, until the gates open.
void ShowTheCard(Robot& robot) {
    const auto open = [] { return Robot::Shot() >= 1; };
    std::vector<std::string> thrown;
    while (!open()) {
        const Ref<SceneObject> top = RM::holeContents->GetTopObject();
        if (!Holds("Keycard")) {
            robot.Swallow("Keycard");
        } else if (!top || top->Name() != "Keycard") {
            ThrowAway(robot, thrown);
        } else {
            robot.RestUnder("Gates/Mark", [&] {
                const Ref<SceneObject> mark = World::Find("Gates/Mark");
                return open() || Length(WithY(RM::holePos - mark->Position(), 0)) < 0.3f;
            });
            robot.Launch();
            robot.WaitUntil(
                [&, pressed = Time::UnscaledNow()] { return open() || Time::UnscaledNow() > pressed + RETRY_SECONDS; });
        }
    }
    for (const std::string& name : thrown)
        robot.StopAvoiding(name);
}

// The terminal's mark wakes the claw machine. Each prize that the claw throws out is swallowed, and the last, the
// keycard, is thrown up past the reader to open the gates; the rest is sweeping. Of the players, `noteChance` try the
// note's code on the way.
void Play(Robot& robot, float noteChance) {
    robot.SweepFor(robot.Chance() * 12);
    robot.Visit("Terminal/Pad/Spot", ConsoleIsOn);
    if (robot.Chance() < noteChance)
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
    // The leaf blower in the planter, which a curious player sets roaring on the way past.
    if (robot.Chance() < 0.5f)
        robot.Visit("BlowerVolume/Mark", [] { return World::Find("Blower")->Get<HQLeafblower>()->GetIsBlowing(); });
}

const Route ROUTE("scn_headquarters", [](Robot& robot) { Play(robot, 0.3f); });
const Route VAULT(
    "scn_headquarters", "vault", [](Robot& robot) { Play(robot, 1); }, Route::Ending::Won);

} // namespace
