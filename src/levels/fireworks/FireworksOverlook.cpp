#include "levels/fireworks/FireworksOverlook.h"

#include "core/RM.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(FireworksOverlook, FIELDS(platform, chunk1, chunk2, overlookProps, seagAnim));

namespace {

constexpr float PUSH_SPEED = 2;
constexpr Vector3 TOPPLE_SPIN{3, 0, -5};
constexpr float SHAKE_DEGREES = 2, SHAKE_SECONDS = 0.5f;

Rigidbody& Release(SceneObject& object, Vector3 velocity) {
    Rigidbody& body = *object.Get<Rigidbody>();
    object.SetParent(nullptr);
    body.isKinematic = false;
    body.AddForce(velocity, ForceMode::VelocityChange);
    return body;
}

} // namespace

void FireworksOverlook::OnHit() {
    ++hitTimes;
    if (hitTimes == 1)
        LoseChunk(*chunk1, Vec3::FORWARD * PUSH_SPEED);
    else if (hitTimes == 2)
        LoseChunk(*chunk2, Vec3::BACK * PUSH_SPEED);
    else if (hitTimes == 3)
        Collapse();
}

void FireworksOverlook::LoseChunk(SceneObject& chunk, Vector3 velocity) const {
    Release(chunk, velocity);
    Tween::ShakeRotation(platform, Vector3(SHAKE_DEGREES), SHAKE_SECONDS);
    if (seagAnim)
        seagAnim->SetTrigger("OnHit");
}

void FireworksOverlook::Collapse() const {
    Release(*platform, Vec3::LEFT * PUSH_SPEED).AddTorque(TOPPLE_SPIN, ForceMode::VelocityChange);
    RM::cameraManager->NextCamera();
    for (const Ref<SceneObject> prop : overlookProps)
        Release(*prop, Vec3::ZERO);
    if (seagAnim)
        seagAnim->SetTrigger("OnFall");
}
