/*
 * Shrinks this hole while a larger player's hole covers it, then pops it and enlarges the
 * player's. The trigger events only set the spring's target; OnUpdate moves the spring and does
 * the shrinking.
 */
#include "props/reactive/SceneHole.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "hole/HoleScale.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(SceneHole, FIELDS(shrinkSpeed, holeScaleAmount), OPERATIONS(OnCompleteShrink));

namespace {

bool IsMouth(const Collider& collider) {
    return collider.Owner().Layer() == Layer::HoleTrigger;
}

} // namespace

void SceneHole::OnTriggerEnter(Collider& other) {
    if (IsMouth(other))
        Log::Often("Hit HOle");
}

void SceneHole::OnTriggerStay(Collider& other) {
    if (!IsMouth(other))
        return;
    // Checked on every stay, so that shrinking begins as soon as the player's hole has grown
    // enough or the camera has stopped.
    const bool covered = RM::holeScale->GetScale() > Owner().LocalScale().x && !RM::cameraManager->GetMoving();
    _shrinkSpring.TargetValue = covered ? 1 : 0;
    if (covered)
        Log::Often("Hole is bigger!!");
}

void SceneHole::OnTriggerExit(Collider& other, ExitCause) {
    if (!IsMouth(other))
        return;
    // Shrinking eases off, but the size already lost isn't regained.
    _shrinkSpring.TargetValue = 0;
    Log::Info("Hole Exit");
}

void SceneHole::OnUpdate() {
    _shrinkSpring.Update();
    // At full strength and the default speed, a frame of 1/60 second keeps 1 - 4/60, or 93%.
    const float kept = 1 - _shrinkSpring.CurrentValue * Time::Delta() * shrinkSpeed;
    Owner().SetLocalScale(WithY(Owner().LocalScale() * kept, 1));
    if (Owner().LocalScale().x <= SHRINK_THRESHOLD)
        OnCompleteShrink();
}

void SceneHole::OnCompleteShrink() {
    Audio::Play("Pop");
    Owner().SetActive(false);
    RM::holeScale->ChangeScale(HoleScale::ScaleAction::up, holeScaleAmount);
}
