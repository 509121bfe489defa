/*
 * Places, chooses and deforms the gamepad cursor each frame. OnUpdate first settles whether a
 * gamepad is steering; if not, it hides the looks and stops. Otherwise it moves the holder, lets
 * RaycastMouse pick a look from the hotspot under the cursor or, failing that, from the state of
 * the game, and then scales and stretches the holder. IsInUse also checks that RM::raycast exists,
 * which the later steps rely on.
 */
#include "core/input/CursorManager.h"

#include "core/Globals.h"
#include "core/Layer.h"
#include "core/RM.h"
#include "core/flow/SceneManager.h"
#include "dialogue/NuvDialogSystem.h"
#include "finale/drone/NuvQuadcopterController.h"
#include "hole/HoleMovement.h"
#include "hole/HoleScale.h"
#include "hole/input/HolePositionRaycast.h"
#include "interface/effects/NuvScreenFade.h"
#include "interface/pause/NuvOptionsMenu.h"
#include "interface/windows/NuvPopup.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Register.h"
#include "presentation/cutscenes/GameCutscene.h"

REGISTER_COMPONENT(CursorManager, FIELDS(cursorHolder, cursorSquishHolder, cursorNormal, cursorAction, cursorCamera,
                                         cursorKey, cursorHole, mask, squishIntensity, squishSpring));

namespace {

constexpr Vector3 IN_FRONT_OF_CAMERA{0, 0, 2};
constexpr float POINTING_DISTANCE = 500;
constexpr float HELD_SCALE = 0.9f;
constexpr float SCALE_RATE = 25; ///< Per second.
constexpr LayerMask HOTSPOT_LAYERS = LayerMask::Of(Layer::Button, Layer::HUD, Layer::SkyOff);

} // namespace

void CursorManager::OnStart() {
    RM::cursorManager = this;
    cam = Get<Camera>();
    originalScale = cursorHolder->LocalScale().x;
}

bool CursorManager::IsInUse() {
    return RM::raycast && RM::raycast->GetScheme() == ControlScheme::Gamepad;
}

void CursorManager::OnUpdate() {
    const bool inUse = IsInUse();
    const bool justAppeared = !std::exchange(_wasInUse, inUse);
    Input::SetCursorVisible(!inUse);
    cam->SetEnabled(inUse);
    if (!inUse) {
        SetCursor(CursorType::Hidden);
        return;
    }

    cursorHolder->SetPosition(cam->ScreenToWorldPoint(RM::raycast->GetCursorPosition()) + IN_FRONT_OF_CAMERA);
    // After a spell with another device the holder may jump far. Starting the spring and lastPos
    // at the new place keeps that jump from turning or stretching the cursor.
    if (justAppeared)
        lastPos = squishSpring.CurrentPos = squishSpring.TargetValue = cursorHolder->Position();
    if (RM::raycast->dragMode)
        SetCursor(CursorType::Normal);
    else
        RaycastMouse();
    SetScale(RM::raycast->GetLastTouchType() == TouchType::Hold ? HELD_SCALE : 1);
    UpdateSquish();
}

void CursorManager::SetCursor(CursorType type) {
    // Hidden matches none of the five looks below, so it switches them all off.
    if (!IsInUse() || (Globals::recordMode && Globals::disableCursor))
        type = CursorType::Hidden;
    cursorNormal->SetActive(type == CursorType::Normal);
    cursorAction->SetActive(type == CursorType::Action);
    cursorCamera->SetActive(type == CursorType::Camera);
    cursorKey->SetActive(type == CursorType::Key);
    cursorHole->SetActive(type == CursorType::Hole);
}

bool CursorManager::RaycastMouse() {
    const Ref<CursorHotspot> hotspot = FindHotspot();
    SetCursor(hotspot ? hotspot->type : GetHoleCursorType(RM::holeScale && RM::holeScale->GetScale() != 0));
    return static_cast<bool>(hotspot);
}

Ref<CursorHotspot> CursorManager::FindHotspot() const {
    const Vector3 point = RM::raycast->GetCursorPosition();
    for (const Ref<Camera> camera : {RM::hudCamera, RM::mainCamera}) {
        if (!camera)
            continue;
        // The first camera whose ray hits something in the mask decides. A hit on a layer outside
        // HOTSPOT_LAYERS gives null at once, so an object that covers a hotspot also blocks it.
        if (const std::optional<RayHit> hit =
                Physics::Raycast(camera->ScreenPointToRay(point), POINTING_DISTANCE, mask))
            return HOTSPOT_LAYERS.Has(hit->collider->Owner().Layer()) ? hit->collider->Get<CursorHotspot>() : nullptr;
    }
    // A press would reach it.
    const std::optional<RayHit> nearby = RM::raycast->ButtonUnderDisc(point);
    return nearby ? nearby->collider->Get<CursorHotspot>() : nullptr;
}

// The order of the tests matters: a pause shows the normal cursor even during a fade or a load,
// which would otherwise hide it.
CursorType CursorManager::GetHoleCursorType(bool isHole) {
    if (RM::pauseMenu && RM::pauseMenu->GetIsPaused())
        return CursorType::Normal;
    if ((RM::screenFade && RM::screenFade->GetIsFading()) || RM::sceneManager->GetIsLoadingScene())
        return CursorType::Hidden;
    if (!isHole || (RM::nuvDialogSystem && RM::nuvDialogSystem->GetIsDialogSystemRunning()) ||
        (RM::nuvpopup && RM::nuvpopup->GetIsShowing()))
        return CursorType::Normal;
    // The sticks fly the drone, and the cursor waits in the middle with nothing to point at.
    if (RM::nuvQuadcopterController && RM::nuvQuadcopterController->GetUIActive())
        return CursorType::Hidden;
    const bool points = GetCursorBasedControlScheme() || RM::holeMovement->GetDisableMovement();
    return points && !GameCutscene::IsAnyPlaying() ? CursorType::Normal : CursorType::Hidden;
}

bool CursorManager::GetCursorBasedControlScheme() {
    return !IsTouchScheme(RM::raycast->GetScheme());
}

void CursorManager::SetScale(float scale) {
    // Unscaled time keeps this working in a pause. At 60 frames a second one step covers 25/60 of
    // the gap, taking 1 to about 0.96 on the way to 0.9.
    cursorScaleMod = Lerp(cursorScaleMod, scale, Time::UnscaledDelta() * SCALE_RATE);
}

void CursorManager::UpdateSquish() {
    const Vector3 position = cursorHolder->Position();
    squishSpring.Update();
    squishSpring.TargetValue = position;

    // Turns the holder's y axis along the motion, since that is the axis stretched below. A cursor
    // at rest has no direction and keeps its last rotation.
    if (position != lastPos)
        cursorHolder->SetRotation(LookRotation(cursorHolder->Forward(), position - lastPos));
    lastPos = position;

    const Vector3 velocity = squishSpring.CurrentVelocity;
    // With an original scale of 1, velocities of 30 and 45 add up to 75 and give a stretch of 1:
    // half as wide and twice as tall. The cap keeps the width from shrinking past half.
    const float stretch = std::min((std::abs(velocity.x) + std::abs(velocity.y)) / squishIntensity, originalScale);
    cursorHolder->SetLocalScale(
        {cursorScaleMod * (originalScale - stretch / 2), cursorScaleMod * (originalScale + stretch), 1});
    // Undoes the holder's turn for the graphics, so it must come after it.
    cursorSquishHolder->SetRotation(Quaternion{});
}
