/*
 * Reads the mouse, fingers or gamepad cursor each frame, offers every input to the buttons and, if
 * none takes it, steers the hole or launches from it. The control scheme is chosen first, because
 * it decides how input is read and whether the hole is dragged by an offset or follows the
 * pointer. Buttons are tried through the registered cameras before the gameplay camera. Steering
 * goes through the hole's parts in RM, which ChangeTargetHole swaps, and uses just the first input
 * of the frame.
 */
#include "hole/input/HolePositionRaycast.h"

#include "core/Globals.h"
#include "core/RM.h"
#include "core/input/FGBindings.h"
#include "core/input/FGPlayerActions.h"
#include "core/level/LevelSettings.h"
#include "core/services/ApplicationUtil.h"
#include "core/services/QuilloOptions.h"
#include "dialogue/NuvDialogSystem.h"
#include "hole/HoleContents.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "hole/launch/AbilitiesManager.h"
#include "hole/launch/HoleLaunchGear.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Register.h"
#include "platform/scene/Scenes.h"

// Cameras register with it when they start, and the hole moves on what it has read.
REGISTER_COMPONENT(HolePositionRaycast, PRIORITY(-60),
                   FIELDS(layerMaskGround, layerMaskSky, layerMaskButton, gamepadCursorMoveSpeed,
                          gamepadInertiaCollectionSpeed),
                   OPERATIONS(SetActiveCamera, SetHoleControl, ForcePrespawn, Reset));

namespace {

constexpr float REACH = 1000;

} // namespace

void HolePositionRaycast::OnCreate() {
    // When one is already running, the newcomer goes, and the registered cameras stay with the old
    // one.
    if (RM::raycast)
        DestroyComponentImmediately();
}

void HolePositionRaycast::OnStart() {
    // Cameras that went with their scene must leave the list, because OfferToButtons gives up at
    // the first missing camera and would block all steering.
    Scenes::Loaded().Subscribe(*this, [this](const std::string&, LoadMode) {
        std::erase_if(_buttonCameras, [](Ref<Camera> camera) { return !camera; });
    });
    _gamepadCursor.Center();
    // Gives Recall the middle of the screen to return to before anything else has been saved.
    _gamepadCursor.Save();
    SetControlScheme();
    RM::raycast = this;
}

void HolePositionRaycast::RegisterCamera(Ref<Camera> camera, RaycastCameraType type) {
    // There is one gameplay camera, and a later one replaces it. Button cameras add up, and their
    // order here is the order in which they are offered a press.
    if (type == RaycastCameraType::Gameplay) {
        if (_activeCamera)
            Log::Warning("You overwrote the gameplay camera");
        _activeCamera = camera;
    } else if (std::ranges::find(_buttonCameras, camera) != _buttonCameras.end()) {
        Log::Warning("Tried to add a button cam that was already in the list");
    } else {
        _buttonCameras.push_back(camera);
    }
}

void HolePositionRaycast::SetActiveCamera(Ref<Camera> camera) {
    Log::Info("Active Camera Changed");
    _activeCamera = camera;
}

void HolePositionRaycast::ChangeTargetHole(Ref<HoleMovement> movement, Ref<HoleContents> contents, Ref<HoleScale> scale,
                                           bool isPreSpawn) {
    Log::Info("setting prespawn to {}", isPreSpawn ? "True" : "False");
    // While this is set, dragging does not move the target; a tap can still launch.
    _preSpawn = isPreSpawn;
    RM::holeMovement = movement;
    RM::holeContents = contents;
    RM::holeScale = scale;
}

void HolePositionRaycast::OnUpdate() {
    SetControlScheme();
    // Under the gamepad scheme ReadPointer updates the cursor, focus included; otherwise it has to
    // be done here.
    if (_scheme != ControlScheme::Gamepad)
        _gamepadCursor.FollowFocus();
    // Never empty, so the first input can be taken unchecked.
    const std::vector<InputData> inputs = ReadInputs();
    _lastInput = inputs.front(); // Even if a button takes it: a finger may be grabbing something in front of that.
    // One input taken by a button ends the frame for all of them: no steering and no launch.
    for (int i = 0; i < std::ssize(inputs); ++i)
        if (!OfferToButtons(inputs[i], i))
            return;
    // A press that began on the HUD must not steer once it slides off its button. It is passed on
    // as no input until it ends, and the flag is cleared after this line so that the release is
    // masked too.
    const InputData steering{_interfaceHasPress ? TouchType::None : _lastInput.type, _lastInput.touchPos};
    if (_lastInput.type != TouchType::Hold)
        _interfaceHasPress = false;

    if (!RM::hole || !_activeCamera || (RM::levelSettings && RM::levelSettings->delayIntro))
        return;
    if (_controlHole) {
        if (IsTouchScheme(_scheme) || IsSpoofScheme(_scheme))
            SteerByDrag(steering);
        else
            SteerByPointer(steering);
    }
    // Launches when both are pressed within the same frame, even while control of the hole is
    // switched off.
    if (Input::Button("Touch1").WasPressed() && Input::Button("Touch2").WasPressed())
        TryLaunch();
}

void HolePositionRaycast::SetControlScheme() {
    if (!ApplicationUtil::IsDesktop()) {
        // Away from the desktop the options decide, not the device that was used last.
        const bool hasGamepad = QuilloOptions::instance && QuilloOptions::instance->SetGamePad();
        _scheme = hasGamepad ? ControlScheme::Gamepad : ControlScheme::Phone;
        return;
    }
    // A pad that is merely plugged in must not take the game from the mouse.
    switch (Input::LastDevice()) {
    case InputDevice::Mouse: _scheme = ControlScheme::PhoneSpoofWithMouse; break;
    case InputDevice::Touch: _scheme = ControlScheme::Phone; break;
    case InputDevice::Gamepad: _scheme = ControlScheme::Gamepad; break;
    case InputDevice::Keyboard: _scheme = ControlScheme::Gamepad; break; // Keys steer as the stick does.
    }
}

std::vector<InputData> HolePositionRaycast::ReadInputs() {
    if (!IsTouchScheme(_scheme))
        return {ReadPointer()};
    std::vector<InputData> inputs;
    for (const Touch& touch : Input::Touches())
        inputs.push_back(ReadTouch(touch));
    // An idle frame still yields an input, so that SteerByDrag goes on updating the hole's
    // movement.
    if (inputs.empty())
        inputs.push_back({TouchType::None, Input::PointerPosition()});
    return inputs;
}

InputData HolePositionRaycast::ReadPointer() {
    const FGPlayerActions& actions = *RM::bindings->playerActions;
    InputData input{TouchType::None, Input::MousePosition()};
    // A button that went down this frame may count as held too, so the press is tested before the
    // hold.
    if (actions.Interact.WasPressed())
        input.type = TouchType::Down;
    else if (actions.Interact.IsPressed())
        input.type = TouchType::Hold;
    else if (actions.Interact.WasReleased())
        input.type = TouchType::Up;
    // Releasing Back stands in for a finger's tap, which SteerByDrag turns into a launch. It
    // overrides whatever Interact did.
    if (IsSpoofScheme(_scheme) && actions.Back.WasReleased())
        input.type = TouchType::Tap;

    if (_scheme == ControlScheme::Gamepad) {
        // The cursor moves first, so that the events and the reported position both belong to this
        // frame.
        _gamepadCursor.Update(gamepadCursorMoveSpeed, gamepadInertiaCollectionSpeed);
        _gamepadCursor.SendInterfaceEvents(input.type);
        input.touchPos = _gamepadCursor.Position();
    }
    return input;
}

InputData HolePositionRaycast::ReadTouch(const Touch& touch) {
    InputData input{TouchType::Hold, Vector3(touch.position, 0)};
    if (touch.phase == TouchPhase::Began) {
        input.type = TouchType::Down;
        _startVec = touch.position;
    } else if (touch.IsOver()) {
        // The distance is compared squared, so TAP_TOLERANCE is a squared length.
        input.type = LengthSquared(touch.position - _startVec) < TAP_TOLERANCE ? TouchType::Tap : TouchType::Up;
    }
    return input;
}

// Returns true when no button took the input and it may go on to steer the hole.
bool HolePositionRaycast::OfferToButtons(const InputData& input, int index) {
    if (input.type == TouchType::Down)
        _buttonPresses.BeginPress(index);

    // A copy, so that the gameplay camera can be tried last without joining the registered ones.
    std::vector<Ref<Camera>> cameras = _buttonCameras;
    cameras.push_back(_activeCamera);
    bool overAButton = false;
    for (const Ref<Camera> camera : cameras) {
        // A missing camera counts as the input being taken; without a gameplay camera, nothing
        // gets past here.
        if (!camera)
            return false;
        // In debug mode the buttons are passed over and the input goes straight to the hole.
        if (Globals::debugMode)
            break;
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(input.touchPos), REACH, layerMaskButton);
        overAButton = overAButton || hit;
        if (hit && _buttonPresses.Offer(hit->collider->Owner(), input.type, index, _scheme)) {
            // Steering follows the first input alone, so another finger on the HUD does not mask
            // it.
            if (index == 0)
                _interfaceHasPress = camera == RM::hudCamera;
            return false;
        }
    }
    // The rest of the disc is tried just when its centre met no button. One that was hit but
    // refused the press is not passed over for a neighbour.
    if (overAButton || Globals::debugMode)
        return true;
    const std::optional<RayHit> nearby = ButtonUnderDisc(input.touchPos);
    return !nearby || !_buttonPresses.Offer(nearby->collider->Owner(), input.type, index, _scheme);
}

std::optional<RayHit> HolePositionRaycast::ButtonUnderDisc(Vector3 cursor) const {
    if (_scheme != ControlScheme::Gamepad || !_activeCamera)
        return std::nullopt;
    // The inner ring comes first, so a button nearer the centre tends to win; the first hit is
    // taken.
    for (const Vector3 point : GamepadCursor::PointsAround(cursor))
        if (const auto hit = Physics::Raycast(_activeCamera->ScreenPointToRay(point), REACH, layerMaskButton))
            return hit;
    return std::nullopt;
}

void HolePositionRaycast::FocusGamepadCursorOn(SceneObject& button) {
    std::vector<Ref<Camera>> cameras = _buttonCameras;
    cameras.push_back(_activeCamera);
    // Takes the first running camera that draws the button's layer. If there is none, the cursor
    // stays as it was.
    for (const Ref<Camera> camera : cameras)
        if (camera && camera->IsRunning() && camera->cullingMask.Has(button.Layer()))
            return _gamepadCursor.Focus(button, camera);
}

void HolePositionRaycast::SteerByDrag(const InputData& input) {
    switch (input.type) {
    case TouchType::Down:
        // Keeps the hole from jumping under the finger. Touching at x 500 with the hole at 420
        // stores 80, so a drag to 560 aims at 480: the hole is asked to move by the same 60
        // pixels.
        _touchOffset = input.touchPos - _activeCamera->WorldToScreenPoint(RM::holePos);
        if (!_preSpawn)
            OnHoleStartControl(_activeCamera->ScreenPointToRay(input.touchPos - _touchOffset));
        break;
    case TouchType::Hold:
        if (!_preSpawn)
            OnHoleDrag(_activeCamera->ScreenPointToRay(input.touchPos - _touchOffset));
        break;
    case TouchType::Tap: TryLaunch(); break;
    case TouchType::None:
    case TouchType::Up:
        _touchOffset = Vec3::ZERO;
        // The movement is updated without a finger down as well, but the target is left alone.
        RM::holeMovement->UpdateMoveHole();
        break;
    }
}

void HolePositionRaycast::SteerByPointer(const InputData& input) {
    // A pointer launches on release, whereas dragging launches on a tap, since there a release
    // merely ends the drag.
    if (input.type == TouchType::Up)
        TryLaunch();
    if (_scheme != ControlScheme::Gamepad) {
        OnHoleDrag(_activeCamera->ScreenPointToRay(input.touchPos));
        return;
    }
    // The stick pushes the hole itself. A target at its cursor would pull the hole away once another device is touched.
    RM::holeMovement->UpdateMoveHole();
    RM::holeMovement->StopMoving();
}

void HolePositionRaycast::OnHoleStartControl(const Ray& ray) {
    if (const std::optional<RayHit> ground = Physics::Raycast(ray, REACH, layerMaskGround))
        RM::holeMovement->StartMoveTarget(ground->point);
}

void HolePositionRaycast::OnHoleDrag(const Ray& ray) {
    HoleMovement& movement = *RM::holeMovement;
    const std::optional<RayHit> wall = Physics::Raycast(ray, REACH, layerMaskSky);
    // A wall counts if there is ground within 100 units below the point that was hit. The target
    // is then set off from the wall by the hole's scale: a wall at x 10 facing -x, with a scale of
    // 2, gives x 8. Otherwise the ground under the pointer is used.
    if (wall && Physics::Raycast({wall->point, Vec3::DOWN}, 100, layerMaskGround))
        movement.UpdateCurrentTarget(wall->point + wall->normal * RM::holeScale->GetTransformScale());
    else if (const std::optional<RayHit> ground = Physics::Raycast(ray, REACH, layerMaskGround))
        movement.UpdateCurrentTarget(ground->point);
    // Runs even if the ray met nothing, with the earlier target still in place.
    movement.UpdateMoveHole();
}

void HolePositionRaycast::OnHoleSnap(const Ray& ray) {
    if (const std::optional<RayHit> ground = Physics::Raycast(ray, REACH, layerMaskGround)) {
        RM::holeMovement->StickToMouse(ground->point);
        // The target is set to the same point, so that the two do not disagree.
        RM::holeMovement->UpdateCurrentTarget(ground->point);
    }
}

void HolePositionRaycast::TryLaunch() {
    const bool paused = RM::pauseMenu && RM::pauseMenu->GetIsPaused();
    const bool talking = RM::nuvDialogSystem && RM::nuvDialogSystem->GetIsDialogSystemRunning();
    // The pause menu and dialogue may be absent, but the abilities manager and hole scale must be
    // set before a launch is tried.
    if (paused || talking || !RM::abilitiesManager->launchUnlocked || RM::holeScale->hidden)
        return;
    // The crank turns just when the hole reports that something was removed.
    if (RM::holeContents->Remove(true, false))
        RM::launchGear->SpinCrank();
}

Vector3 HolePositionRaycast::GetCursorPosition() const {
    if (_scheme == ControlScheme::Gamepad)
        return _gamepadCursor.Position();
    // A finger's position is the one read in the last update; the mouse is asked afresh.
    return IsTouchScheme(_scheme) ? _lastInput.touchPos : Input::MousePosition();
}

Vector3 HolePositionRaycast::GetNormalizedCursorPosition() const {
    // Touch has no resting cursor, so the middle is reported. Otherwise, a cursor at (480, 270) on
    // a 1920 by 1080 screen gives (0.25, 0.25).
    if (IsTouchScheme(_scheme))
        return Vector3(0.5f);
    return GetCursorPosition() / Vector3(Screen::Width(), Screen::Height(), 1);
}
