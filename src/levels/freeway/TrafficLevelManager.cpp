/*
 * Hides the scooter at start and activates it whenever the camera index is 1; nothing here hides
 * it again when the index moves on.
 */
#include "levels/freeway/TrafficLevelManager.h"

#include "core/RM.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(TrafficLevelManager, FIELDS(scooter));

namespace {
constexpr int SCOOTER_SHOT = 1;
} // namespace

void TrafficLevelManager::OnStart() {
    if (scooter)
        scooter->SetActive(false);
}

void TrafficLevelManager::OnUpdate() {
    if (scooter && RM::cameraManager->GetIndex() == SCOOTER_SHOT)
        scooter->SetActive(true);
}
