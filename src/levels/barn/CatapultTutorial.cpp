/*
 * Starts the tutorial screen's animated popup routine on this component, with the hint type for
 * showing and hiding alike.
 */
#include "levels/barn/CatapultTutorial.h"

#include "core/RM.h"
#include "interface/windows/NuvTutorialScreen.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(CatapultTutorial, OPERATIONS(SetTutorial));

void CatapultTutorial::SetTutorial(bool set) {
    StartRoutine(RM::nuvTutorialScreen->SetPopup(set, NuvTutorialScreen::TutorialType::Catapult, true, ""));
}
