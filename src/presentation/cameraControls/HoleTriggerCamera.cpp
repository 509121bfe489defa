#include "presentation/cameraControls/HoleTriggerCamera.h"

#include "core/RM.h"
#include "hole/TeleportHole.h"
#include "platform/physics/Collider.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Register.h"
#include "presentation/camera/ButtonToCam.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/HoleInPlay.h"

REGISTER_COMPONENT(HoleTriggerCamera,
                   FIELDS(buttonToCam, triggerableFromCameras, overrideTeleportHole, triggerEnterEvent, onlyOnce));

void HoleTriggerCamera::OnStart() {
    if (const Ref<MeshRenderer> marker = Get<MeshRenderer>())
        marker->SetEnabled(false);
}

void HoleTriggerCamera::OnTriggerStay(Collider& other) {
    if (_used || !other.Owner().HasTag("hole") || !IsCameraReady() || !IsHoleInPlay())
        return;
    if (overrideTeleportHole)
        buttonToCam->SetTeleportHole(overrideTeleportHole);
    buttonToCam->Do();
    triggerEnterEvent.Invoke();
    _used = onlyOnce;
}

bool HoleTriggerCamera::IsCameraReady() const {
    return !RM::cameraManager->GetMoving() &&
           std::ranges::find(triggerableFromCameras, RM::cameraManager->GetLastBTC()) != triggerableFromCameras.end();
}
