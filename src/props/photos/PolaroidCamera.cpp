/*
 * Takes pictures with a flash, a delayed shot and a photo that is thrown out. OnUpdate starts them
 * on a timer or on a throw, according to the mode, and DoTakePhoto starts one directly; each runs
 * as a TakePhoto routine that waits between its steps. The mode, canShoot and the flash spring are
 * shared between routines and updates, and OnUpdate copies the spring into the glow material's
 * alpha every frame.
 */
#include "props/photos/PolaroidCamera.h"

#include "core/RM.h"
#include "core/util/Utils.h"
#include "creatures/Stunnable.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "props/PropUnits.h"

REGISTER_COMPONENT(PolaroidCamera,
                   FIELDS(_mode, canShoot, yShootThreshold, photographerLoopShotTimeRange, minCameraForPhotographerLoop,
                          flashCone, flashSphere, flashSpring, shootDelay, canStun, stunRange, photoObj, createPhoto,
                          maxPhotoObjects, photoDelay, photoLaunchForce),
                   OPERATIONS(DoTakePhoto, SetScriptControlled, SetPhotographerLoop, SetPlayerControlled, StunObject,
                              CreatePhoto));

namespace {
constexpr float AIM_MARGIN = 0.05f; ///< Seconds by which it has turned before the shot.
constexpr float FLASH_ALPHA = 0.5f, FLASH_SECONDS = 1;
constexpr float JOLT_SPIN = 2;
constexpr float PHOTO_SLOT_DISTANCE = 0.4f;
} // namespace

void PolaroidCamera::OnStart() {
    flashCone->Get<Renderer>()->SetEnabled(true);
    flashCone->SetActive(false);
    photoObj->SetActive(false);

    Renderer& glow = *flashSphere->Get<Renderer>();
    glow.SetEnabled(true);
    flashMat = glow.GetMaterial();
    // Taken before the first update overwrites the alpha with the spring's value; each shot starts
    // its glow from here.
    flashMatMaxAlpha = flashMat->GetColor().a;
    photographerShotTimeMax = Random::Range(photographerLoopShotTimeRange);
}

void PolaroidCamera::OnUpdate() {
    if (_mode == Mode::PhotographerLoop)
        UpdatePhotographerLoop();
    else if (_mode == Mode::PlayerControlled)
        UpdateThrown();
    flashSpring.Update();
    flashMat->SetColor(flashMat->GetColor().WithAlpha(Clamp01(flashSpring.CurrentValue)));
}

void PolaroidCamera::UpdatePhotographerLoop() {
    if (!RM::cameraManager || RM::cameraManager->GetIndex() < minCameraForPhotographerLoop)
        return;
    // Once this loop has run, a camera switched to the thrown mode must drop below the ground
    // before it can shoot.
    canShoot = false;
    photographerShotTimer += Time::Delta();
    if (photographerShotTimer <= photographerShotTimeMax)
        return;
    DoTakePhoto();
    photographerShotTimeMax = Random::Range(photographerLoopShotTimeRange);
    photographerShotTimer = 0;
}

void PolaroidCamera::UpdateThrown() {
    // The picture clears canShoot, so one throw gives one picture however long the camera stays
    // up. A kinematic body doesn't count as thrown.
    const float height = Owner().Position().y;
    if (height < BELOW_GROUND_Y)
        canShoot = true;
    else if (canShoot && height > yShootThreshold && !Get<Rigidbody>()->isKinematic)
        DoTakePhoto();
}

Routine PolaroidCamera::TakePhoto() {
    canShoot = false;
    flashCone->SetActive(true);
    Log::Info("Flash");
    Audio::Play("Camera Flash");
    Ref<SceneObject> subject;
    if (_mode != Mode::PhotographerLoop)
        subject = Utils::FindClosestTransformWithTag(Owner(), "photosubject");
    // With the default delay the turn takes 0.4 - 0.05 = 0.35 seconds. It aims at where the
    // subject is now and doesn't follow it.
    if (IsInRange(subject))
        Tween::LookTo(Owner(), subject->Position(), shootDelay - AIM_MARGIN).Eased(EaseType::EaseOutQuad);

    co_await Seconds(shootDelay);
    Shoot(subject);

    if (!createPhoto || _currentPhotoObjects >= maxPhotoObjects)
        co_return;
    // Counted before the wait, so that another picture taken meanwhile can't slip past the limit.
    // A direct call of CreatePhoto isn't counted.
    ++_currentPhotoObjects;
    co_await Seconds(photoDelay);
    CreatePhoto();
}

void PolaroidCamera::Shoot(Ref<SceneObject> subject) {
    Log::Info("Shoot");
    ColorOverlay::Flash(Color::WHITE.WithAlpha(FLASH_ALPHA), FLASH_SECONDS);
    if (const Ref<Rigidbody> body = Get<Rigidbody>())
        body->AddRelativeTorque(Random::OnUnitSphere() * JOLT_SPIN, ForceMode::VelocityChange);
    flashCone->SetActive(false);
    // StunObject measures the range again, so a subject that has moved away during the delay is
    // spared.
    if (canStun && _mode != Mode::PhotographerLoop)
        StunObject(subject);
    flashSpring.CurrentValue = flashMatMaxAlpha;
    flashSpring.TargetValue = 0;
}

bool PolaroidCamera::IsInRange(Ref<SceneObject> subject) const {
    return subject && Distance(subject->Position(), Owner().Position()) <= stunRange;
}

void PolaroidCamera::StunObject(Ref<SceneObject> stunTarget) const {
    if (const Ref<Stunnable> stunnable = IsInRange(stunTarget) ? stunTarget->Get<Stunnable>() : nullptr)
        stunnable->OnStun();
}

// A level camera at the default force gives an impulse of 1 forwards and 1 up, so the photo leaves
// at 45 degrees.
void PolaroidCamera::CreatePhoto() const {
    const Vector3 forward = Owner().Forward();
    SceneObject& photo =
        World::Instantiate(photoObj, Owner().Position() + forward * PHOTO_SLOT_DISTANCE, Owner().Rotation());
    photo.SetActive(true);
    photo.Get<Rigidbody>()->AddForce(forward * photoLaunchForce + Vec3::UP, ForceMode::Impulse);
}
