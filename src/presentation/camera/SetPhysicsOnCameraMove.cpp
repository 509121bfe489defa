#include "presentation/camera/SetPhysicsOnCameraMove.h"

#include "core/RM.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/Joint.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(SetPhysicsOnCameraMove,
                   FIELDS(activateOnCam, makeKinematic, makeNotKinematic, setLayer, setLayerIndex, activationDelay,
                          destroyJoints, ignoreCollisionsOnStart, respectCollisionsOnCam),
                   OPERATIONS(IgnoreCollisions));

namespace {

constexpr float COLLIDERS_OFF_TIME = 0.05f;

void SetKinematic(const std::vector<Ref<Rigidbody>>& bodies, bool kinematic) {
    for (Ref<Rigidbody> body : bodies)
        if (body)
            body->isKinematic = kinematic;
}

void SetAllEnabled(const std::vector<Ref<Collider>>& colliders, bool enabled) {
    for (Ref<Collider> collider : colliders)
        if (collider)
            collider->SetEnabled(enabled);
}

} // namespace

void SetPhysicsOnCameraMove::OnUpdate() {
    if (_activated || !RM::cameraManager || RM::cameraManager->GetIndex() < activateOnCam)
        return;
    _activated = true;
    Activate();
}

void SetPhysicsOnCameraMove::Activate() {
    if (const Ref<Rigidbody> body = Get<Rigidbody>())
        body->WakeUp();
    StartRoutine(DestroyJointsRoutine());
    SetKinematic(makeKinematic, true);
    SetKinematic(makeNotKinematic, false);
    if (setLayer)
        setLayer->ForEachInTree([&](SceneObject& object) {
            if (object.IsActive() || setLayer == &object)
                object.SetLayer(setLayerIndex);
        });
    if (respectCollisionsOnCam)
        StartRoutine(RespectCollisionsRoutine());
}

std::vector<Ref<Collider>> SetPhysicsOnCameraMove::CollidersOfGroup(int group) const {
    if (group >= std::ssize(ignoreCollisionsOnStart) || !ignoreCollisionsOnStart[group])
        return {};
    return ignoreCollisionsOnStart[group]->GetAllInChildren<Collider>();
}

void SetPhysicsOnCameraMove::IgnoreCollisions() {
    const std::vector<Ref<Collider>> others = CollidersOfGroup(1);
    for (Ref<Collider> one : CollidersOfGroup(0))
        for (Ref<Collider> other : others)
            Physics::IgnoreCollision(*one, *other);
}

Routine SetPhysicsOnCameraMove::DestroyJointsRoutine() {
    co_await Seconds(activationDelay);
    for (Ref<Joint> joint : destroyJoints) {
        if (!joint)
            continue;
        Log::Info("Destroying: {}", joint->Owner().Name());
        joint->DestroyComponent();
    }
}

/// Switching a collider off makes it forget whom it ignored.
Routine SetPhysicsOnCameraMove::RespectCollisionsRoutine() {
    co_await Seconds(activationDelay);
    std::vector<Ref<Collider>> colliders = CollidersOfGroup(0);
    std::ranges::copy(CollidersOfGroup(1), std::back_inserter(colliders));
    SetAllEnabled(colliders, false);
    co_await Seconds(COLLIDERS_OFF_TIME);
    SetAllEnabled(colliders, true);
}
