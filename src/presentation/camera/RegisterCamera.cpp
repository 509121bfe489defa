#include "presentation/camera/RegisterCamera.h"

#include "core/Globals.h"
#include "core/Layer.h"
#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "dialogue/NuvDialogSystem.h"
#include "dialogue/box/NuvDialogBox.h"
#include "hole/input/HolePositionRaycast.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/DepthOfField.h"
#include "platform/render/effects/Letterbox.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CamLookTarget.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/HoleInPlay.h"

// After the hole's input, and before everything that asks for a camera when it starts.
REGISTER_COMPONENT(RegisterCamera, PRIORITY(-50), FIELDS(cameraType, apertureLimits, onRegistered),
                   OPERATIONS(SetupDepthOfField, FOVUpdate));

namespace {

constexpr float NEAR_CLIP = 0.2f, FAR_CLIP = 600;
constexpr float FOCUS_RATE = 5; ///< Per second.
constexpr float FOCUS_RAY_LENGTH = 100;
constexpr float GROUND_APERTURE = 0.5f;

using InputCamera = HolePositionRaycast::RaycastCameraType;

void OfferToInput(Ref<Camera> camera, InputCamera use) {
    if (const Ref<HolePositionRaycast> input = World::Find<HolePositionRaycast>())
        input->RegisterCamera(camera, use);
}

bool IsDialogShowing() {
    const Ref<NuvDialogBox> box = RM::nuvDialogSystem ? RM::nuvDialogSystem->GetCurrentDialogBox() : nullptr;
    return box && box->GetIsShowing();
}

Ref<CamLookTarget> CurrentLookTarget() {
    const Ref<Camera> target = RM::cameraManager ? RM::cameraManager->GetCurrentTarget() : nullptr;
    return target ? target->Get<CamLookTarget>() : nullptr;
}

} // namespace

void RegisterCamera::OnStart() {
    switch (cameraType) {
    case CameraType::holder: RM::mainCameraHolder = Owner(); break;
    case CameraType::camera: BecomeMainCamera(); break;
    case CameraType::hudCam: RM::hudCamera = Get<Camera>(); [[fallthrough]];
    case CameraType::buttonCam: OfferToInput(Get<Camera>(), InputCamera::Buttons); break;
    case CameraType::renderCam: Get<Camera>()->SetEnabled(true); break;
    }
    onRegistered.Invoke();
}

void RegisterCamera::BecomeMainCamera() {
    RM::mainCamera = Get<Camera>();
    RM::mainCamera->nearClip = NEAR_CLIP;
    RM::mainCamera->farClip = FAR_CLIP;
    if (RM::levelSettings && RM::levelSettings->deliveryData)
        Owner().GetOrAdd<Letterbox>();
    OfferToInput(RM::mainCamera, InputCamera::Gameplay);
}

void RegisterCamera::FOVUpdate(float fieldOfView) {
    Get<Camera>()->fieldOfView = fieldOfView;
}

void RegisterCamera::SetupDepthOfField() {
    if (_dof)
        return;
    _dofCursor = World::Create("_DofCursor");
    _dof = Owner().Add<DepthOfField>();
    _dof->focalTransform = _dofCursor;
    _dof->focalLength = 26.2f;
    _dof->focalSize = 0.3f;
    _dof->aperture = apertureLimits.y;
    _dof->blurSampleCount = DepthOfField::Samples::Medium;
    _dof->maxBlurSize = 2;
}

void RegisterCamera::OnUpdate() {
    if (!_dof || cameraType != CameraType::camera)
        return;
    _dof->SetEnabled(Globals::useDepthOfField);

    const Focus focus = ChooseFocus();
    const float step = FOCUS_RATE * Time::Delta();
    _dofCursor->SetPosition(Lerp(_dofCursor->Position(), focus.point, step));
    _dof->aperture = Lerp(_dof->aperture, Lerp(apertureLimits.x, apertureLimits.y, focus.aperture), step);
}

RegisterCamera::Focus RegisterCamera::ChooseFocus() const {
    if (IsHoleInPlay())
        return {RM::holePos, 1};
    if (IsDialogShowing()) {
        const Ref<NuvDialogCharacter> speaker = RM::nuvDialogSystem->GetCurrentCharacter();
        return {(speaker ? speaker->Owner() : Owner()).Position(), 1};
    }
    if (const Ref<CamLookTarget> look = CurrentLookTarget())
        return {look->GetTarget(), look->apertureValue};

    const Ray ahead{Owner().Position(), Owner().Forward()};
    if (const auto ground = Physics::Raycast(ahead, FOCUS_RAY_LENGTH, LayerMask::Of(Layer::Ground)))
        return {ground->point, GROUND_APERTURE};
    return {_dofCursor->Position(), 0};
}
