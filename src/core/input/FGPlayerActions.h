/*
 * Declares the player's actions as named references to what CreateAction returns, and combines two
 * groups of four into two-axis actions. CreateWithDefaultBindings builds a set and hands over its
 * ownership, ready for use.
 */
#pragma once

#include "platform/base/Object.h"
#include "platform/input/PlayerActionSet.h"

#include <memory>

/// Everything that the player can do, other than touch the screen.
class FGPlayerActions final : public Object, public PlayerActionSet {
public:
    PlayerAction& Interact = CreateAction("Interact");
    PlayerAction& Back = CreateAction("Back");
    PlayerAction& Pause = CreateAction("Pause");
    PlayerAction& Left = CreateAction("Move Left");
    PlayerAction& Right = CreateAction("Move Right");
    PlayerAction& Up = CreateAction("Move Up");
    PlayerAction& Down = CreateAction("Move Down");
    // Must stay below Left, Right, Up and Down: it is built from those references, which are bound
    // in declaration order.
    PlayerTwoAxisAction Move{{Left, Right}, {Down, Up}};
    PlayerAction& Cancel = CreateAction("Cancel");
    PlayerAction& ArrowLeft = CreateAction("Arrow Left");
    PlayerAction& ArrowRight = CreateAction("Arrow Right");
    PlayerAction& ArrowDown = CreateAction("Arrow Down");
    PlayerAction& ArrowUp = CreateAction("Arrow Up");
    PlayerAction& AltLeft = CreateAction("Alt Left");
    PlayerAction& AltRight = CreateAction("Alt Right");
    PlayerAction& AltDown = CreateAction("Alt Down");
    PlayerAction& AltUp = CreateAction("Alt Up");
    PlayerTwoAxisAction AltMove{{AltLeft, AltRight}, {AltDown, AltUp}};
    PlayerAction& TriggerLeft = CreateAction("Trigger Left");
    PlayerAction& TriggerRight = CreateAction("Trigger Right");

    // A set built by its constructor alone has actions but none of these default bindings.
    static std::unique_ptr<FGPlayerActions> CreateWithDefaultBindings();

private:
    void AddDefaultBindings();
    void SetListenOptions();
};
