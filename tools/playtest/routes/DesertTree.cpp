#include "core/RM.h"
#include "levels/buttons/ButtonBuilding.h"
#include "platform/scene/World.h"
#include "playtest/robot/Robot.h"
#include "playtest/robot/Route.h"

namespace {

bool Raised(const char* peg) {
    const Ref<SceneObject> object = World::Find(peg);
    const Ref<ButtonBuilding> button = object ? object->Get<ButtonBuilding>() : nullptr;
    return !button || button->spent;
}

/// The hole's middle is within a unit of the peg's.
bool IsBeside(const char* peg) {
    constexpr float BESIDE = 1;
    const Ref<SceneObject> object = World::Find(peg);
    return object && Length(WithY(RM::holePos - object->Position(), 0)) < BESIDE;
}

void Play(Robot& robot, bool radioLast) {
    if (radioLast)
        robot.Avoid("OtisRadio");
    robot.SweepUntilShot(1);

    // The fire came with the yard. Anything dry swallowed under the crown sends a flare up into the tree.
    robot.Swallow("Tumbleweed");
    robot.RestUnder("Hanging/Tree", [] { return !World::Find("Column"); });
    robot.SweepUntilShot(2);

    // A press can land on what stands in front, which is then cleared away before the next try. With a stick or the
    // keys the hole goes where the pointer goes, so a player who saves the radio first steers round it to the peg.
    for (const char* peg : {"Peg1", "Peg2", "Peg3", "Peg4", "Peg5", "Peg6"}) {
        if (radioLast)
            robot.RestUnder(peg, [peg] { return Raised(peg) || IsBeside(peg); });
        robot.Press(peg);
        while (!Raised(peg)) {
            robot.SweepFor(1);
            robot.Press(peg);
        }
    }
}

// Some players try to save the radio for last, though a wide hole takes in what it passes over.
const Route ROUTE("scn_desert_tree", [](Robot& robot) { Play(robot, robot.Chance() < 0.5f); });
const Route RADIO_LAST(
    "scn_desert_tree", "radio",
    [](Robot& robot) {
        robot.KeepClearOf("OtisRadio");
        Play(robot, true);
    },
    Route::Ending::Won);

} // namespace
