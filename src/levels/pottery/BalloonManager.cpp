/*
 * Drives a balloon from heating to flight. Each frame OnUpdate turns the hole's fire into burner
 * strength, that into inflation, and inflation into the animation, the bobbing, the strain on the
 * panels and the camera's distance. Strain times how long the balloon stays nearly full and then
 * starts OnBreak. From there `_isBreaking` switches OnUpdate over to Drift, while FlyAway moves
 * the spring's target along the path and OnBreak tears the panels loose one after another.
 */
#include "levels/pottery/BalloonManager.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvAchievements.h"
#include "core/services/NuvRumbleManager.h"
#include "hole/HoleContents.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/geometry/Spline.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(BalloonManager,
                   FIELDS(balloonHolder, balloonHolderSpring, pup, minHoleDistForFlame, rampUpTime, inflationTime,
                          inflationAnim, inflationAnimName, balloonFlameParticles, balloonFlameSparkParticles,
                          basketRenderer, cam, camMoveAmount, heightOffsetApplicationCurve, heightOffsetFactor, omegaY,
                          panels, breakTime, balloonFlyPath, balloonFlyTime, balloonFlyAwayRotation));

namespace {
constexpr float FULL_FLAME_RATE = 20; ///< Particles a second.
constexpr float COOLING_RATE = 2;     ///< Seconds of heat lost in each second without it.
constexpr float BREAKING_INFLATION = 0.9f;
constexpr float SECONDS_BETWEEN_SPARKS = 0.1f, SECONDS_BETWEEN_PANELS = 0.2f, FLASH_SECONDS = 0.3f;
} // namespace

void BalloonManager::OnStart() {
    if (pup)
        pup->SetActive(false);
    // Later positions are worked out from these starting ones, not from the last frame, so camera
    // and holder return as the balloon cools.
    camStartPos = cam->Owner().Position();
    balloonHolderStartPos = balloonHolder->LocalPosition();
    balloonHolderSpring.CurrentPos = balloonHolderSpring.TargetValue = balloonHolderStartPos;

    balloonFlameParticles->Play();
    inflationAnim->Play(inflationAnimName);
    // Stopped, because Inflate sets the clip's time by hand; if it ran, it would move on by itself
    // between updates.
    inflationAnim->State(inflationAnimName).speed = 0;
    balloonFlameSparkParticles->looping = false;
    basketMats = basketRenderer->GetMaterials();
    for (HookPanel& panel : panels)
        panel.Setup();

    // Both loops start silent and run on, with their volume following the strain and the burner.
    ropeTensionAudio = Audio::Play("Rope Tension Loop", 0);
    flameLoopAudio = Audio::Play("Stovetop Loop", 0);
}

void BalloonManager::OnUpdate() {
    if (_isBreaking) {
        // The burner is told that it is cold, so flame and glow die down during the flight even if
        // the hole still burns below.
        UpdateBurner(false);
        Drift();
        return;
    }
    SetHeat(IsHeated());
    UpdateBurner(_heatOn);
    Inflate();

    const float inflation = GetInflation();
    Bob(inflation);
    Strain(inflation);
    SceneObject& camera = cam->Owner();
    camera.SetPosition(camStartPos - camera.Forward() * VrinEasing::EaseInCirc(0, camMoveAmount, inflation));
}

bool BalloonManager::IsHeated() const {
    // Only the balloon's height is flattened, so this is a ground distance as long as the hole's
    // position is at height 0.
    const bool holeIsUnder = Length(RM::holePos - WithY(balloonHolder->Position(), 0)) <= minHoleDistForFlame;
    return (holeIsUnder && RM::holeContents->GetFire()) || DebugControls::KeyHeld(KeyCode::Space);
}

void BalloonManager::SetHeat(bool on) {
    // Goes on only when the state changes, or the sparks and the click would restart every frame.
    if (std::exchange(_heatOn, on) == on)
        return;
    if (on)
        balloonFlameSparkParticles->Play();
    Audio::Play(on ? "Lighter On" : "Lighter Off");
}

void BalloonManager::UpdateBurner(bool heated) {
    // Closes a share of the remaining gap, so it slows as it nears its goal: at rate 1 and a 0.02
    // second frame, 0.5 rises to 0.51. A larger `rampUpTime` is therefore quicker.
    rampUpTimer = Lerp(rampUpTimer, heated ? 1.0f : 0.0f, rampUpTime * Time::Delta());
    balloonFlameParticles->SetRate(FULL_FLAME_RATE * rampUpTimer);
    flameLoopAudio.SetVolume(rampUpTimer);
    for (const Ref<Material> material : basketMats)
        material->SetFloat("_HeatAmount", rampUpTimer);
}

void BalloonManager::Inflate() {
    // A weak burner fills slowly, while cooling has one fixed rate: a balloon filled to 10 seconds
    // is empty after 5 without heat.
    const float rate = _heatOn ? rampUpTimer : -COOLING_RATE;
    inflationTimer = Clamp(inflationTimer + rate * Time::Delta(), 0, inflationTime);
    inflationAnim->State(inflationAnimName).SetNormalizedTime(GetInflation());
}

void BalloonManager::Bob(float inflation) {
    const float strength = heightOffsetApplicationCurve.Evaluate(inflation);
    // Picks the half of each pair: 0.3 rounds to the first value, 0.8 to the second.
    const int half = RoundToInt(inflation);
    index += Time::Delta();
    // Strength scales the speed of the bob as well as its height.
    const float height = strength * heightOffsetFactor[half] * std::sin(strength * omegaY[half] * index);
    balloonHolderSpring.TargetValue = balloonHolderStartPos + Vec3::UP * height;
    balloonHolderSpring.Update();
    balloonHolder->SetLocalPosition(balloonHolderSpring.CurrentPos);
}

void BalloonManager::Strain(float inflation) {
    ropeTensionAudio.SetVolume(inflation);
    for (HookPanel& panel : panels)
        panel.UpdatePanel(inflation);

    if (inflation < BREAKING_INFLATION) {
        // A dip below the limit starts the count again from zero.
        breakTimer = 0;
        return;
    }
    breakTimer += Time::Delta();
    if (breakTimer >= breakTime)
        StartRoutine(OnBreak());
}

void BalloonManager::Drift() {
    balloonHolderSpring.Update();
    balloonHolder->SetPosition(balloonHolderSpring.CurrentPos);
    balloonHolder->RotateLocal(Euler(0, balloonFlyAwayRotation * Time::Delta(), 0));
}

Routine BalloonManager::OnBreak() {
    // Set before the first wait, so that Strain is not run again and cannot start a second break.
    _isBreaking = true;
    StartRoutine(FlyAway());
    RM::cameraManager->Shake();
    Audio::Play("Panel Break");
    ropeTensionAudio.Stop();
    flameLoopAudio.Stop();

    // Sparks first, tearing after the flash: with four panels the flash comes at about 0.4
    // seconds, and the last panel goes at about 1.0.
    for (const HookPanel& panel : panels) {
        panel.OnBreakStart();
        co_await Seconds(SECONDS_BETWEEN_SPARKS);
        Audio::Play("Metal Break");
    }

    ColorOverlay::Flash(Color::WHITE, FLASH_SECONDS);
    RM::cameraManager->Shake();
    RM::cameraManager->NextCamera();
    RM::musicManager->StartMusic();
    RM::nuvRumbleManager->Rumble_ImpactHuge();

    for (const HookPanel& panel : panels) {
        panel.OnBreakEnd();
        co_await Seconds(SECONDS_BETWEEN_PANELS);
    }
    NuvAchievements::UpdateAchievement("RELEASE_HOT_AIR_BALLOON");
}

Routine BalloonManager::FlyAway() {
    // Until now the spring worked in local space, but the path and Drift use world positions.
    // Without this the balloon would jump as it breaks loose.
    balloonHolderSpring.CurrentPos = balloonHolder->Position();
    for (float timeLeft = balloonFlyTime; timeLeft >= 0; timeLeft -= Time::Delta()) {
        // Runs from 0 towards 1: with 3 of 4 seconds left, the target is a quarter of the way
        // along. Drift goes on following the last target after the loop.
        balloonHolderSpring.TargetValue = balloonFlyPath->PositionAt(1 - timeLeft / balloonFlyTime);
        co_await NextFrame();
    }
    Log::Info("path complete");
}
