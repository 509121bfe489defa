/*
 * A press calls three managers in turn through `RM`, with no null checks, so all three must be set
 * there before one lands.
 */
#include "core/buttons/ButtonStartLevel.h"

#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(ButtonStartLevel, BASE(Button));
REGISTER_COMPONENT(LevelPerspButton, BASE(Button));

void ButtonStartLevel::Do() {
    RM::levelSettings->PlayIntro();
    RM::musicManager->StartMusic();
    RM::cameraManager->Setup(0);
}
