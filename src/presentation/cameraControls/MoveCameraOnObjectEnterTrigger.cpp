#include "presentation/cameraControls/MoveCameraOnObjectEnterTrigger.h"

#include "core/RM.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(MoveCameraOnObjectEnterTrigger, FIELDS(triggerObj, minTimeInTrigger), OPERATIONS(OnComplete));

void MoveCameraOnObjectEnterTrigger::OnTriggerEnter(Collider& other) {
    if (triggerObj != &other.Owner())
        return;
    Log::Info("Got obj");
    _timer = 0;
}

void MoveCameraOnObjectEnterTrigger::OnTriggerStay(Collider& other) {
    if (triggerObj != &other.Owner())
        return;
    Log::Often("stay: {}", _timer);
    _timer += Time::Delta();
    if (_timer >= minTimeInTrigger)
        OnComplete();
}

void MoveCameraOnObjectEnterTrigger::OnComplete() {
    Get<Collider>()->SetEnabled(false);
    RM::cameraManager->NextCamera();
}
