/*
 * Shows, turns and animates the launch gear. Each update colours the lamp and turns the rig to the
 * camera, and the late update pins the crank to its attach point. Two routines, a slide and a
 * shake, write the holder's local height, and the slide gives way while a shake runs. Whether
 * launching is unlocked is read from the abilities manager.
 */
#include "hole/launch/HoleLaunchGear.h"

#include "core/RM.h"
#include "hole/HoleContents.h"
#include "hole/HoleScale.h"
#include "hole/HoleShake.h"
#include "hole/HoleTriggerTop.h"
#include "hole/launch/AbilitiesManager.h"
#include "platform/audio/Audio.h"
#include "platform/math/Easing.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/movers/ScrollUVs.h"

REGISTER_COMPONENT(HoleLaunchGear,
                   FIELDS(holder, internalCrankHolder, crankRotator, crankAttachPoint, crank, crankRigidbody,
                          camRotationOffset, crankAttachPointOffset, crankSpinForce, _hiddenY, scrollUVs, startActive,
                          launchGearForVignette, indicatorLightRenderer, canLaunchColor, cannotLaunchColor, colorSpring,
                          shakeTime, shakeFreq, shakeMag),
                   OPERATIONS(SpinCrank, Shake, SetRopeUVAnimRate));

namespace {

constexpr float MAX_CRANK_SPEED = 2000;

bool IsLaunchUnlocked() {
    return RM::abilitiesManager && RM::abilitiesManager->launchUnlocked;
}

} // namespace

void HoleLaunchGear::OnStart() {
    if (!launchGearForVignette) {
        RM::launchGear = this;
        if (RM::holeShake) {
            holder->SetParent(RM::holeShake->Owner(), Keep::LocalPose);
            holder->SetLocalPosition(Vec3::ZERO);
            holder->SetLocalScale(Vec3::ONE);
        }
    }
    _crankAttachStartPoint = crankAttachPoint->LocalPosition();
    crankRigidbody->maxAngularVelocity = MAX_CRANK_SPEED;
    SetLaunchGear(startActive, false);
}

void HoleLaunchGear::OnUpdate() {
    SetRopeUVAnimRate(-Length(crankRigidbody->AngularVelocity()));
    if (IsLaunchUnlocked())
        UpdateIndicator();
    if (!launchGearForVignette)
        FollowHole();
}

void HoleLaunchGear::OnLateUpdate() {
    if (!crank->IsActive())
        return;
    // Done late, so that FollowHole has already moved the attach point in this frame. The body
    // then returns to its parent's origin, whatever physics did to it.
    crank->SetPosition(crankAttachPoint->Position());
    crankRigidbody->Owner().SetLocalPosition(Vec3::ZERO);
}

void HoleLaunchGear::UpdateIndicator() {
    const bool canLaunch =
        RM::holeTriggerTop->GetLaunchValid() && RM::holeContents->GetCount() > 0 && !RM::cameraManager->GetMoving();
    // The sound plays only when the answer changes. The stored answer starts as false, so the
    // first possible launch ticks.
    if (std::exchange(_couldLaunch, canLaunch) != canLaunch)
        Audio::Play(canLaunch ? "Tick" : "Type");

    colorSpring.TargetValue = canLaunch ? 1 : 0;
    colorSpring.Update();
    const Color color = Lerp(cannotLaunchColor, canLaunchColor, colorSpring.CurrentValue);
    indicatorLightRenderer->GetMaterial()->SetColor("_TintColor", color);
}

void HoleLaunchGear::FollowHole() const {
    const Vector3 center = RM::holeShake->Owner().Position();
    // Dropping the height difference keeps the gear upright, however steeply the camera looks
    // down.
    const Vector3 toCamera = WithY(RM::mainCamera->Owner().Position() - center, 0);
    const Quaternion facing = LookRotation(toCamera) * Euler(0, camRotationOffset, 0);
    crankRotator->SetPose(center, facing);
    internalCrankHolder->SetRotation(facing);

    // Starting again from the stored point keeps the offset from adding up: with an offset of 0.5
    // and a hole scale of 2, the point sits 1 unit up in every frame.
    crankAttachPoint->SetLocalPosition(_crankAttachStartPoint);
    crankAttachPoint->TranslateLocal(Vec3::UP * (crankAttachPointOffset * RM::holeScale->GetScale()));
}

void HoleLaunchGear::SetRopeUVAnimRate(float rate) {
    scrollUVs->uvAnimationRate = {rate, 0};
}

void HoleLaunchGear::SetPartsActive(bool active) const {
    holder->SetActive(active);
    crank->SetActive(active);
}

void HoleLaunchGear::SetLaunchGear(bool visible, bool animate) {
    // Asking for the state already in force only sets whether the parts are active, and a slide
    // under way goes on. A caller that wants the slide must change launchUnlocked after this call,
    // not before.
    if (!animate || visible == IsLaunchUnlocked()) {
        SetPartsActive(visible);
        return;
    }
    if (visible) {
        holder->SetLocalPosition(Vec3::UP * _hiddenY);
        crankRigidbody->SetAngularVelocity(Vec3::ZERO);
    }
    _slide.Stop();
    _slide = StartRoutine(SlideRoutine(visible));
}

Routine HoleLaunchGear::SlideRoutine(bool visible) {
    const Vector3 goal = visible ? Vec3::ZERO : Vec3::UP * _hiddenY;
    const EaseType ease = visible ? EaseType::EaseOutExpo : EaseType::EaseInExpo;
    SetPartsActive(true);
    // A shake takes the holder over, and the slide begins again from where that leaves it.
    do {
        while (_currentShake)
            co_await NextFrame();
        const Vector3 start = holder->LocalPosition();
        for (float time = 0; time <= LAUNCH_GEAR_ANIM_TIME && !_currentShake; time += Time::Delta()) {
            holder->SetLocalPosition(Lerp(start, goal, Easing::Evaluate(ease, time / LAUNCH_GEAR_ANIM_TIME)));
            co_await NextFrame();
        }
    } while (_currentShake);
    // The last step can fall short of the full time, so the goal is set outright. Parts are
    // switched off only now, or a hiding gear would vanish before it slid.
    holder->SetLocalPosition(goal);
    SetPartsActive(visible);
}

void HoleLaunchGear::SpinCrank() {
    // A velocity change ignores mass, so each spin adds crankSpinForce to the speed, and quick
    // launches can build up to the cap.
    crankRigidbody->AddRelativeTorque(Vec3::UP * crankSpinForce, ForceMode::VelocityChange);
    Audio::Play("Totem Spin", 0.425f);
    Shake();
}

void HoleLaunchGear::Shake() {
    Audio::Play("Frog Croak");
    _currentShake.Stop();
    _currentShake = StartRoutine(ShakeRoutine());
}

Routine HoleLaunchGear::ShakeRoutine() {
    // The swing shrinks in a straight line: with 0.3 of 0.6 seconds left it is at most half of
    // shakeMag. A shakeTime of 0 skips the loop, and with it the division.
    for (float left = shakeTime; left > 0; left -= Time::Delta()) {
        holder->SetLocalPosition(Vec3::UP * (std::sin(Time::Now() * shakeFreq) * shakeMag * left / shakeTime));
        co_await NextFrame();
    }
    holder->SetLocalPosition(Vec3::ZERO);
}
