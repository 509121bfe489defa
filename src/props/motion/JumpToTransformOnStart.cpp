/*
 * Removes the marker's collider, hides its renderer and then blends the object's pose into the
 * marker's over jumpTime seconds. The body is kinematic meanwhile, so that physics does not pull
 * it off course. The marker's pose is read again each frame, so one that moves is still reached.
 */
#include "props/motion/JumpToTransformOnStart.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(JumpToTransformOnStart, FIELDS(jumpToTransform, jumpTime));

void JumpToTransformOnStart::OnStart() {
    if (const Ref<Collider> collider = jumpToTransform->Get<Collider>())
        collider->DestroyComponent();
    if (const Ref<Renderer> renderer = jumpToTransform->Get<Renderer>())
        renderer->SetEnabled(false);
    StartRoutine(JumpRoutine());
}

Routine JumpToTransformOnStart::JumpRoutine() {
    const Vector3 startPosition = Owner().Position();
    const Quaternion startRotation = Owner().Rotation();
    const Ref<Rigidbody> body = Get<Rigidbody>();
    // Saved before the loop overwrites it, and given back on arrival.
    const bool wasKinematic = body->isKinematic;

    for (float timer = 0; timer < jumpTime; timer += Time::Delta()) {
        body->isKinematic = true; // Each frame, since a swallowable frees itself.
        const float pos = timer / jumpTime;
        Owner().SetPose(Lerp(startPosition, jumpToTransform->Position(), pos),
                        Slerp(startRotation, jumpToTransform->Rotation(), pos));
        co_await NextFrame();
    }
    // The loop ends without a step at exactly 1, so the final pose is set here. With a jumpTime of
    // 0 this is the whole move.
    Owner().SetPose(jumpToTransform->Position(), jumpToTransform->Rotation());
    body->isKinematic = wasKinematic;
}
