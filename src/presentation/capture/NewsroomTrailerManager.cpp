/*
 * Turns key and gamepad presses into camera shots, one configured action, the level's intro and
 * the aiming of two heads. `OnUpdate` polls the input each frame and hands it to the step, action
 * and aim methods. A head is not told where to look: its old targets are switched off, then one is
 * switched on and given a tag, or the head's `lookAtHole` is set instead. `OnStart` clears both
 * sets of targets, so filming begins with none of them on.
 */
#include "presentation/capture/NewsroomTrailerManager.h"

#include "core/RM.h"
#include "core/level/LevelSettings.h"
#include "creatures/head/HeadLookAt.h"
#include "hole/TeleportHole.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/ButtonToCam.h"
#include "props/drones/QuadcopterBehavior.h"

REGISTER_COMPONENT(NewsroomTrailerManager,
                   FIELDS(cameras, currentCamIndex, bAction, startTeleport, quadcopter, resetRot, animator,
                          animationName, headLookAtRaccoon, headLookAtGuest, lookTargetTV, lookTargetGuest,
                          lookTargetRaccoon, lookTargetPhone),
                   OPERATIONS(SetCamera, ClearRaccoonLookTargets, ClearGuestLookTargets, SetRaccoonLookPos,
                              SetGuestLookPos, SetBothLookPos));

namespace {

constexpr float TELEPORT_TIME = 0.1f;
constexpr float RESET_YAW = 230;

bool Pressed(KeyCode key) {
    return Input::Key(key).WasPressed();
}

bool Pressed(GamepadControl control) {
    return Input::ActiveGamepad().Button(control).WasPressed();
}

// Leaves a head without a lure. An empty head or target is skipped, so a rig with only some slots
// filled can still be cleared. The targets keep their tags and are merely inactive, until `Lure`
// switches one on again.
void ClearLook(Ref<HeadLookAt> head, std::initializer_list<Ref<SceneObject>> targets) {
    if (head)
        head->lookAtHole = false;
    for (Ref<SceneObject> target : targets)
        if (target)
            target->SetActive(false);
}

/// Heads turn to the nearest object that has a tag they like.
void Lure(SceneObject& target, const char* tag) {
    // The tag is written on every call, so an object that lured one head can be reused with
    // another tag.
    target.SetActive(true);
    target.SetTag(tag);
}

} // namespace

void NewsroomTrailerManager::OnStart() {
    ClearRaccoonLookTargets();
    ClearGuestLookTargets();
    if (const Ref<SceneObject> silhouette = World::Find("holeSilhouette"))
        silhouette->SetActive(false);
}

void NewsroomTrailerManager::OnUpdate() {
    // At most one step is taken in a frame: if both directions are pressed together, backwards
    // wins.
    if (Pressed(KeyCode::Comma) || Pressed(GamepadControl::Action2))
        StepCamera(-1);
    else if (Pressed(KeyCode::Period) || Pressed(GamepadControl::Action1))
        StepCamera(1);
    if (Pressed(GamepadControl::Action3))
        DoAction();
    if (Pressed(KeyCode::Return))
        RM::levelSettings->PlayIntro();
    if (headLookAtRaccoon) {
        AimRaccoon();
        AimGuest();
    }
}

void NewsroomTrailerManager::StepCamera(int step) {
    // With no cameras the step is skipped, which also keeps the remainder below from dividing by
    // zero.
    if (const int count = static_cast<int>(cameras.size())) {
        // Adding `count` keeps the sum from going negative, as C++ remainders keep the sign. With
        // 4 shots, stepping back from 0 gives (0 - 1 + 4) % 4 = 3, and stepping on from 3 gives 8
        // % 4 = 0.
        currentCamIndex = (currentCamIndex + step + count) % count;
        SetCamera(currentCamIndex);
    }
}

void NewsroomTrailerManager::SetCamera(int index) {
    // This can also be called from events with any number, so an index outside the list does
    // nothing. `currentCamIndex` is left alone: the next step counts from the last stepped shot,
    // not from this one.
    if (index >= 0 && index < std::ssize(cameras))
        cameras[index]->Do();
}

void NewsroomTrailerManager::DoAction() {
    // Only the reference that the chosen action uses has to be set; the others may stay empty.
    switch (bAction) {
    case ButtonAction::TeleportHole: startTeleport->TimedTeleport(TELEPORT_TIME); break;
    case ButtonAction::BlowUpQuadcopter: quadcopter->OnBreak(); break;
    case ButtonAction::ResetRotation: resetRot->SetEulerAngles({0, RESET_YAW, 0}); break;
    case ButtonAction::PlayAnimation: animator->Play(animationName); break;
    }
}

void NewsroomTrailerManager::AimRaccoon() {
    // Without a press the last aim must stay, so the clearing below may run only in a frame that
    // brings a new choice.
    if (!Pressed(KeyCode::Alpha8) && !Pressed(KeyCode::Alpha9) && !Pressed(KeyCode::Alpha0))
        return;
    // Clearing comes first, so that the previous target or `lookAtHole` doesn't compete with the
    // new choice.
    ClearRaccoonLookTargets();
    if (Pressed(KeyCode::Alpha8))
        SetRaccoonLookPos(*lookTargetTV);
    else if (Pressed(KeyCode::Alpha9))
        SetRaccoonLookPos(*lookTargetGuest);
    else
        headLookAtRaccoon->lookAtHole = true;
}

void NewsroomTrailerManager::AimGuest() {
    if (!Pressed(KeyCode::Alpha4) && !Pressed(KeyCode::Alpha5) && !Pressed(KeyCode::Alpha6))
        return;
    // Same order as for the raccoon: the old lure goes before the new one comes. If several keys
    // are pressed at once, 4 wins over 5, and 5 over 6.
    ClearGuestLookTargets();
    if (Pressed(KeyCode::Alpha4))
        SetGuestLookPos(*lookTargetPhone);
    else if (Pressed(KeyCode::Alpha5))
        SetGuestLookPos(*lookTargetRaccoon);
    else
        headLookAtGuest->lookAtHole = true;
}

void NewsroomTrailerManager::ClearRaccoonLookTargets() {
    ClearLook(headLookAtRaccoon, {lookTargetTV, lookTargetGuest});
}

void NewsroomTrailerManager::ClearGuestLookTargets() {
    ClearLook(headLookAtGuest, {lookTargetRaccoon, lookTargetPhone});
}

void NewsroomTrailerManager::SetRaccoonLookPos(SceneObject& target) {
    Log::Info("Set raccoon look pos");
    Lure(target, "cloud");
}

void NewsroomTrailerManager::SetGuestLookPos(SceneObject& target) {
    Log::Info("Set guest look pos");
    Lure(target, "fly");
}

// Unlike the aim methods, this clears nothing. A caller that wants a single lure calls both clear
// operations first.
void NewsroomTrailerManager::SetBothLookPos(SceneObject& target) {
    Lure(target, "fox");
}
