/*
 * Runs a set piece that breaks up in three hits. Setup freezes what stands on the platform,
 * parents the props to it so that they shake with it, and swaps single shadows for the painted
 * one. OnHit then counts in hitTimes: from 0, the first two hits each break off a chunk and shake
 * the rest, the third goes to Collapse, and later ones only raise the count. Hold and Free are a
 * pair, as are the two uses of SetShadow: what Setup does to a prop or the corn, Collapse has to
 * undo.
 */
#include "levels/fireworks/FireworksOverlook.h"

#include "core/RM.h"
#include "hole/FallState.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/FakeShadow.h"

REGISTER_COMPONENT(FireworksOverlook,
                   FIELDS(platform, chunk1, chunk2, overlookProps, seagAnim, fakeShadow, eatingCorn, hitTimes),
                   OPERATIONS(Setup));

namespace {

constexpr float SETUP_DELAY = 0.1f; ///< Seconds, so that the props have settled on the platform.
constexpr float BREAK_UP_SPEED = 7, BREAK_FORCE = 4, BREAK_TORQUE = 3;
constexpr float CHUNK_PUSH = 2;
constexpr Vector3 TOPPLE_SPIN{3, 0, -5};
constexpr Vector3 SHAKE{0, 0.4f, 0};
constexpr float SHAKE_SECONDS = 0.75f;

/// Swallowables free a kinematic body by themselves unless they are told to hold it.
void Hold(SceneObject& object) {
    if (const Ref<FallState> fallState = object.Get<FallState>())
        fallState->Freeze();
    else
        object.Get<Rigidbody>()->isKinematic = true;
}

// The body has to exist, as it is used unchecked. Clearing isKinematic comes after Unfreeze, so
// the body ends up free whatever Unfreeze leaves it as.
Rigidbody& Free(SceneObject& object) {
    Rigidbody& body = *object.Get<Rigidbody>();
    if (const Ref<FallState> fallState = object.Get<FallState>())
        fallState->Unfreeze();
    body.isKinematic = false;
    return body;
}

void SetShadow(const SceneObject& object, bool on) {
    if (const Ref<FallState> fallState = object.Get<FallState>())
        if (const Ref<FakeShadow> shadow = fallState->GetFakeShadow())
            shadow->SetShadow(on);
}

/// False, with an error, for a hole in a list of the scene's.
bool Present(const Component& owner, Ref<SceneObject> object, std::string_view what) {
    if (!object)
        Log::Error("{}: {} is missing", owner.Owner().Path(), what);
    return bool(object);
}

} // namespace

void FireworksOverlook::OnStart() {
    // Setup is called by its name, which is why it is listed under OPERATIONS above.
    CallAfter("Setup", SETUP_DELAY);
}

void FireworksOverlook::Setup() {
    for (const Ref<SceneObject> prop : overlookProps) {
        if (!Present(*this, prop, "a prop"))
            continue;
        Hold(*prop);
        prop->SetParent(platform);
        SetShadow(*prop, false);
    }
    if (fakeShadow)
        fakeShadow->SetActive(true);
    if (eatingCorn) {
        Hold(*eatingCorn);
        SetShadow(*eatingCorn, false);
    }
    // The chunks only lose their shadows here. They are not held, so they have to be kinematic in
    // the scene already.
    for (const Ref<SceneObject> chunk : {chunk1, chunk2})
        if (chunk)
            SetShadow(*chunk, false);
}

void FireworksOverlook::OnHit() {
    if (hitTimes == 0) {
        Log::Info("first chunk hit");
        BreakChunk(chunk1, Vec3::FORWARD * CHUNK_PUSH);
    } else if (hitTimes == 1) {
        BreakChunk(chunk2, Vec3::BACK * CHUNK_PUSH);
    } else if (hitTimes == 2) {
        Collapse();
    }
    if (hitTimes < 2) {
        Shake();
        if (seagAnim)
            seagAnim->SetTrigger("OnHit");
    }
    ++hitTimes;
}

void FireworksOverlook::BreakChunk(Ref<SceneObject> chunk, Vector3 extraVelocity) const {
    if (!Present(*this, chunk, "a chunk"))
        return;
    SetShadow(*chunk, true);
    chunk->SetParent(nullptr); // A body that rode the platform would be shaken along with it.
    Rigidbody& body = Free(*chunk);
    // A velocity change ignores mass: with 7 up and a push of 2 across, a chunk starts at about
    // 7.3 units a second, however heavy it is.
    body.AddForce(Vec3::UP * BREAK_UP_SPEED + extraVelocity, ForceMode::VelocityChange);
    body.AddForce(Random::OnUnitSphere() * BREAK_FORCE);
    body.AddRelativeTorque(Random::OnUnitSphere() * BREAK_TORQUE);
}

void FireworksOverlook::Shake() const {
    if (platform)
        Tween::ShakePosition(platform, SHAKE, SHAKE_SECONDS);
}

void FireworksOverlook::Collapse() {
    // What stood on a platform that has gone is let go all the same.
    if (Present(*this, platform, "the platform")) {
        // A shake lasts 0.75 seconds, so the one from the second hit may still be running; left
        // alone, it would go on moving the platform while physics drops it.
        Tween::StopAll(platform);
        BreakChunk(platform, Vec3::LEFT * CHUNK_PUSH);
        platform->Get<Rigidbody>()->AddTorque(TOPPLE_SPIN, ForceMode::VelocityChange);
    }
    RM::cameraManager->NextCamera();
    for (const Ref<SceneObject> prop : overlookProps) {
        if (!prop)
            continue;
        Free(*prop);
        prop->SetParent(nullptr);
        SetShadow(*prop, true);
    }
    if (fakeShadow)
        fakeShadow->SetActive(false);
    if (eatingCorn) {
        Free(*eatingCorn);
        SetShadow(*eatingCorn, true);
        eatingCorn->SetParent(nullptr);
    }
    if (seagAnim)
        seagAnim->SetTrigger("OnFall");
}
