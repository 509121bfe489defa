/*
 * Reports the level as complete, then disables the hole's movement and scales it to zero.
 */
#include "core/buttons/ButtonLevelComplete.h"

#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonLevelComplete, BASE(Button), OPERATIONS(Reset));

void ButtonLevelComplete::Do() {
    // `std::exchange` returns the old value, so the first press reads false and goes on, while
    // later ones read true and return.
    if (std::exchange(used, true))
        return;
    RM::sceneManager->OnLevelComplete(true);
    RM::holeMovement->DisableMovement(true);
    RM::holeScale->ChangeScale(HoleScale::ScaleAction::zero, 1);
}
