/*
 * Reads the input afresh at each call; either source is enough.
 */
#include "interface/credits/CreditsInput.h"

#include "core/RM.h"
#include "core/input/FGBindings.h"
#include "platform/input/Input.h"

bool IsHurryingCredits() {
    return RM::bindings->playerActions->Interact.IsPressed() || !Input::Touches().empty();
}
