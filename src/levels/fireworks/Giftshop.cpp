/*
 * Drives the shop from the hole's distance, and runs a separate win sequence. In each update
 * FollowHole sets open first, because the rest of the frame depends on it: KeepTossing runs only
 * while it is false, and SwingArm raises the arm while it is true. lastFirework and
 * nextFireworkTimer space the tosses out. OnCollect starts BigFireworksRoutine, which runs across
 * frames on its own and ends in the win.
 */
#include "levels/fireworks/Giftshop.h"

#include "core/RM.h"
#include "core/debug/DebugControls.h"
#include "core/level/Game.h"
#include "hole/HoleContents.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(Giftshop,
                   FIELDS(door, doorClosedRot, doorOpenRot, closedRadius, open, firework, fireworkSpawnPoint,
                          fireworkSpawnForce, fireParticles, matchArm, matchArmRotation, nextFireworkTime,
                          stopSpawningOnCameraIndex),
                   OPERATIONS(OnCollect, TossFirework, PlayMatch));

namespace {

constexpr float DOOR_RATE = 12, ARM_RATE = 4; ///< Shares of the way a second.
constexpr float GONE_Y = -5;                  ///< A firework below this is down the hole, or lost.
constexpr Vector2 SQUEAKY_ARM{-0.4f, -0.35f}; ///< Of its quaternion's z, a little short of halfway up.

constexpr float SHAKE_FORCE = 10, SHAKE_INTERVAL = 0.1f, SHAKE_FADE_OUT = 0.25f;

} // namespace

void Giftshop::OnUpdate() {
    if (DebugControls::Key(KeyCode::F))
        TossFirework();
    FollowHole();
    if (!open)
        KeepTossing();
    SwingArm();
}

void Giftshop::FollowHole() {
    open = Distance(RM::holePos, Owner().Position()) < closedRadius;
    doorGoalRot = open ? doorClosedRot : doorOpenRot;
    const Vector3 angles = door->LocalEulerAngles();
    // Each frame closes a share of the remaining angle, so the door slows as it nears its goal: at
    // 60 frames a second, 12 / 60 is a fifth of what is left.
    door->SetLocalRotation(
        Slerp(door->LocalRotation(), Euler(doorGoalRot, angles.y, angles.z), DOOR_RATE * Time::Delta()));
}

void Giftshop::KeepTossing() {
    if (RM::cameraManager->GetIndex() >= stopSpawningOnCameraIndex)
        return;
    if (lastFirework && lastFirework->Position().y >= GONE_Y)
        return;
    // Time counts only while no firework is in play, so the wait follows the loss of the last one.
    // It also pauses, without a reset, while the hole is near.
    nextFireworkTimer += Time::Delta();
    if (nextFireworkTimer >= nextFireworkTime) {
        nextFireworkTimer = 0;
        TossFirework();
    }
}

void Giftshop::TossFirework() {
    Audio::Play("Pop");
    Log::Info("Creating firework");
    SceneObject& tossed = World::Instantiate(firework, fireworkSpawnPoint->Position(), firework->Rotation());
    tossed.SetActive(true);
    tossed.Get<Rigidbody>()->AddForce(fireworkSpawnPoint->Up() * fireworkSpawnForce, ForceMode::VelocityChange);
    lastFirework = tossed;
}

void Giftshop::SwingArm() {
    targetMatchRot = {0, 0, open ? matchArmRotation : 0};
    const Quaternion now = matchArm->LocalRotation();
    // For a turn about z alone, a quaternion's z is the sine of half the angle, so the sound falls
    // between about -41 and -47 degrees, on the way up and down alike.
    if (now.z > SQUEAKY_ARM.x && now.z < SQUEAKY_ARM.y)
        Audio::Play("Squeek");
    matchArm->SetLocalRotation(Slerp(now, Euler(targetMatchRot), ARM_RATE * Time::Delta()));
}

void Giftshop::OnCollect() {
    // A second collection starts the wait afresh, so two routines cannot both call the win.
    _bigFireworks.Stop();
    _bigFireworks = StartRoutine(BigFireworksRoutine());
}

Routine Giftshop::BigFireworksRoutine() {
    while (!RM::holeContents->GetFire())
        co_await NextFrame();
    Audio::Play("sfx_earthquake_loop");
    RM::cameraManager->ShakeSequenceStart(SHAKE_FORCE, SHAKE_INTERVAL, BIGFIREWORKS_DELAY);
    for (float shaken = 0; shaken <= BIGFIREWORKS_DELAY; shaken += Time::Delta())
        co_await NextFrame();
    RM::cameraManager->ShakeSequenceEnd(SHAKE_FADE_OUT);
    Audio::Stop("sfx_earthquake_loop");
    // Sound effects are silenced before the win, so that any which OnWin starts are not cut off.
    Audio::StopCategory("SFX");
    RM::game->OnWin();
}

Routine Giftshop::PlayMatch() {
    constexpr float STRIKE = 0.8f, RAISE = 1, HOLD = 1.4f, LOWER = 1, PUT_OUT = 1.01f;
    if (fireParticles)
        fireParticles->Play();
    co_await Seconds(STRIKE);
    Audio::Play("Match");
    Tween::RotateTo(matchArm, {0, 0, matchArmRotation}, RAISE)
        .Local()
        .Only(TweenAxes::Z)
        .Eased(EaseType::EaseOutBounce);
    // Counted from the start of the raise, which takes 1 second, so the lowering begins 0.4
    // seconds after the raise ends.
    co_await Seconds(HOLD);
    Tween::RotateTo(matchArm, Vec3::ZERO, LOWER).Local().Only(TweenAxes::Z).Eased(EaseType::EaseOutQuart);
    co_await Seconds(PUT_OUT);
    if (fireParticles)
        fireParticles->Stop();
}
