/*
 * Slides a button up into its corner and turns it over when pressed. SetState and Swap only choose
 * goals; OnUpdate moves the button towards them, frame by frame.
 */
#include "interface/hud/HUDCameraSwapButton.h"

#include "core/RM.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cameraControls/ButtonCameraSwap.h"

REGISTER_COMPONENT(HUDCameraSwapButton, FIELDS(button, buttonBg, available));

namespace {

constexpr float SINK_DEPTH = 3;
constexpr float TURN_FACTOR = 180;
constexpr float TURN_RATE = 5, MOVE_RATE = 15; ///< Shares of the remaining way, per second.

} // namespace

void HUDCameraSwapButton::OnStart() {
    RM::hudCameraSwap = this;
    origRot = goalRot = turnedRot = button->EulerAngles();
    // A yaw of 1 becomes 180 degrees, half a turn.
    turnedRot.y *= TURN_FACTOR;
    origPos = button->LocalPosition();
    button->SetLocalPosition(LoweredPosition());
    // The resting position must be known by now, since SetState derives its goal from it.
    SetState(available, nullptr);
}

void HUDCameraSwapButton::OnUpdate() {
    button->SetRotation(Slerp(button->Rotation(), Euler(goalRot), TURN_RATE * Time::Delta()));
    button->SetLocalPosition(Lerp(button->LocalPosition(), goalPos, MOVE_RATE * Time::Delta()));
}

Vector3 HUDCameraSwapButton::LoweredPosition() const {
    return origPos + Vec3::DOWN * SINK_DEPTH;
}

void HUDCameraSwapButton::SetState(bool state, Ref<Camera> goalCam) {
    if (goalCam)
        button->Get<ButtonCameraSwap>()->goalCam = goalCam;
    buttonBg->SetActive(state);
    goalPos = state ? origPos : LoweredPosition();
    // The rise starts from below even if the button is already up, so a repeated offer pops again.
    // Withdrawing just changes the goal.
    if (state) {
        button->SetLocalPosition(LoweredPosition());
        Audio::Play("Pop");
    }
}

void HUDCameraSwapButton::Swap(Ref<Camera> /*goalCam*/) {
    swapped = !swapped;
    goalRot = swapped ? turnedRot : origRot;
    // Turning over gives only the sound here; the parameter goes unused.
    if (swapped)
        Audio::Play("Holy");
    else
        RM::cameraManager->GoToCamera(RM::cameraManager->GetIndex());
}
