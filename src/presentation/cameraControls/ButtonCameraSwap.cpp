#include "presentation/cameraControls/ButtonCameraSwap.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "interface/hud/HUDCameraSwapButton.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(ButtonCameraSwap, BASE(Button), FIELDS(goalCam),
                   OPERATIONS(Do, FinishHold, CameraSwap, SwitchColliderOff));

void ButtonCameraSwap::OnUpdate() {
    if (DebugControls::Key(KeyCode::C))
        CameraSwap();
}

void ButtonCameraSwap::CameraSwap() {
    RM::hudCameraSwap->Swap(goalCam);
}

void ButtonCameraSwap::SwitchColliderOff() {
    for (Ref<ButtonCameraSwap> button : World::FindAll<ButtonCameraSwap>())
        if (const Ref<Collider> collider = button->Get<Collider>())
            collider->SetEnabled(true);
}
