/*
 * Counts released animals and, once the count reaches its maximum, takes the snake off the hole
 * and switches to the next camera. The alarm state is separate from this: it is stored and logged.
 */
#include "finale/headquarters/HQWildlifeManager.h"

#include "core/RM.h"
#include "hole/attachments/HoleSnake.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(HQWildlifeManager, FIELDS(numReleasedAnimals, maxReleasedAnimals),
                   OPERATIONS(OnReleaseAnimal, SetAlarmState, DebugToggleAlarmState));

void HQWildlifeManager::OnReleaseAnimal() {
    ++numReleasedAnimals;
    // With a maximum of 2 the first release stops here and the second goes on.
    if (numReleasedAnimals < maxReleasedAnimals)
        return;
    if (const Ref<HoleSnake> snake = World::Find<HoleSnake>())
        snake->SetSnakeHole(false);
    else
        Log::Warning("No snake on the hole to take off");
    RM::cameraManager->NextCamera();
}

void HQWildlifeManager::SetAlarmState(bool on) {
    _alarmState = on;
    Log::Info("alarm state: {}", on ? "True" : "False");
}
