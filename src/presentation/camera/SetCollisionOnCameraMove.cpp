#include "presentation/camera/SetCollisionOnCameraMove.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

// Before the level's first move, which its start would otherwise undo.
REGISTER_COMPONENT(SetCollisionOnCameraMove, PRIORITY(-40),
                   FIELDS(cameras, camerasForSetActive, includeChildColliders, waitForCameraMoveComplete));

void SetCollisionOnCameraMove::OnStart() {
    SetCollision(false, false);
    if (!camerasForSetActive.empty())
        SetChildrenActive(camerasForSetActive[0]);
}

void SetCollisionOnCameraMove::OnCameraMoveStart(int cam) {
    if (!waitForCameraMoveComplete)
        Apply(cam);
}

void SetCollisionOnCameraMove::OnCameraMove(int cam) {
    if (waitForCameraMoveComplete)
        Apply(cam);
}

void SetCollisionOnCameraMove::Apply(int cam) {
    if (_locked || cam < 0 || cam >= std::ssize(cameras) || cam >= std::ssize(camerasForSetActive))
        return;
    // Children first: only the colliders of active ones are switched.
    SetChildrenActive(camerasForSetActive[cam]);
    SetCollision(cameras[cam], false);
}

void SetCollisionOnCameraMove::SetChildrenActive(bool active) {
    for (Ref<SceneObject> child : Owner().Children())
        child->SetActive(active);
}

void SetCollisionOnCameraMove::SetCollision(bool state, bool lockCollision) {
    _locked = lockCollision;
    for (Ref<Collider> collider :
         includeChildColliders ? Owner().GetAllInChildren<Collider>() : Owner().GetAll<Collider>())
        collider->SetEnabled(state);
}

void SetCollisionOnCameraMove::ForceSetAllCollision(bool state, bool lockCollision) {
    for (Ref<SetCollisionOnCameraMove> each : World::FindAll<SetCollisionOnCameraMove>())
        each->SetCollision(state, lockCollision);
}
