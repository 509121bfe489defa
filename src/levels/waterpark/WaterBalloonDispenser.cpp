/*
 * Sends out balloons for things that drop into a hopper, and breaks open when the machine is
 * moved. A drop turns the crank's spring and tries a launch, which the tracker's count limits; the
 * same count drives the hatch. Apart from that, the log's signal frees the machine's body, and the
 * update compares its position with the one stored at the start. `isBroken` ends both the
 * dispensing and that comparison.
 */
#include "levels/waterpark/WaterBalloonDispenser.h"

#include "core/Layer.h"
#include "core/RM.h"
#include "hole/FallState.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "props/launchers/Launcher.h"

REGISTER_COMPONENT(WaterBalloonDispenser,
                   FIELDS(balloonPrefab, crank, crankSpinSpring, balloonInventoryHolder,
                          balloonInventoryHolderSpinAmount, door, doorUpHeight, crankSpinAmount, balloonLauncher,
                          balloonLaunchForce, dispenserFallState, dispenserBreakDistance, brokenWaterVolumes,
                          brokenWaterParticles, breakExplosionForce, maxBalloons, log),
                   OPERATIONS(SpinCrank, TryDispenseBalloon, MakeDispenserCollectible, OnBreak));

namespace {
constexpr float RACK_TURN_TIME = 1.25f;
} // namespace

void WaterBalloonDispenser::OnStart() {
    // The update measures the machine through this fall state in every frame, so without it the
    // component is switched off before it stores or subscribes to anything.
    if (!dispenserFallState || !dispenserFallState->GetRigidbody()) {
        Log::Error("{}: a balloon machine needs its own fall state, or it is never freed and never breaks",
                   Owner().Path());
        SetEnabled(false);
        return;
    }
    if (!balloonPrefab || !balloonLauncher)
        Log::Error("{}: without a balloon and a launcher, it only turns its crank", Owner().Path());
    dispenserStartPosition = dispenserFallState->Owner().Position();
    if (brokenWaterVolumes)
        brokenWaterVolumes->SetActive(false);
    if (log)
        log->OnObjectCollected.Subscribe(*this, [this] { MakeDispenserCollectible(); });
    else
        Log::Error("{}: without a log to free it, it stays where it is", Owner().Path());
    if (!door)
        return;
    _doorStartPos = door->LocalPosition();
    _doorEndPos = _doorStartPos + Vec3::UP * doorUpHeight;
    // Position and target both start at the shut place, or the first update would move the hatch
    // from wherever the spring began.
    _doorPos.CurrentPos = _doorPos.TargetValue = _doorStartPos;
}

void WaterBalloonDispenser::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    // The fall state is looked for on the body's object, not the collider's, so a thing that is
    // hit on a child collider counts too.
    if (!isBroken && body && body->Owner().Get<FallState>())
        SpinCrank();
}

void WaterBalloonDispenser::SpinCrank() {
    // Added to the target and not to the present angle, so quick turns add up: 150 and then 200
    // degrees from rest leave the crank heading for 350.
    crankSpinSpring.TargetValue += Random::Range(crankSpinAmount);
    Audio::Play("Key Windup");
    TryDispenseBalloon();
}

void WaterBalloonDispenser::TryDispenseBalloon() {
    // The crank has already turned by now, whether or not a balloon follows. With `maxBalloons` at
    // 5, a count of 4 still sends one out and a count of 5 does not.
    if (isBroken || balloonTracker.GetCount() >= maxBalloons || !balloonPrefab || !balloonLauncher)
        return;
    SceneObject& balloon = World::Instantiate(balloonPrefab);
    balloonLauncher->Launch(balloon, balloonLaunchForce.x, balloonLaunchForce.y);
    balloonTracker.Add(balloon);
    if (!balloonInventoryHolder)
        return;
    const Vector3 rackAngles = balloonInventoryHolder->LocalEulerAngles();
    Tween::RotateTo(balloonInventoryHolder, rackAngles + Vector3(0, Random::Range(balloonInventoryHolderSpinAmount), 0),
                    RACK_TURN_TIME)
        .Local()
        .Eased(EaseType::EaseOutQuad);
}

void WaterBalloonDispenser::MakeDispenserCollectible() {
    Log::Info("Dispenser is now collectible");
    dispenserFallState->freezeUntilCamera = 0;
    dispenserFallState->GetRigidbody()->isKinematic = false;
}

void WaterBalloonDispenser::OnBreak() {
    Log::Info("Broke water balloon dispenser");
    isBroken = true;
    if (brokenWaterParticles)
        brokenWaterParticles->Play();
    SceneObject& machine = dispenserFallState->Owner();
    // Stays zero without pools, and the push below is then zero as well. With them it has length
    // 1, so `breakExplosionForce` is the speed itself.
    Vector3 away{};
    if (brokenWaterVolumes) {
        brokenWaterVolumes->SetActive(true);
        away = Normalized(machine.Position() - brokenWaterVolumes->Position());
    }
    RM::cameraManager->Shake();
    dispenserFallState->GetRigidbody()->AddForce(away * breakExplosionForce, ForceMode::VelocityChange);
    dispenserFallState->SetOriginalLayer(Layer::Default);
    Audio::Play("Metal Break");
}

void WaterBalloonDispenser::OnUpdate() {
    TurnCrank();
    // Updated before MoveHatch reads the count, so that the hatch goes by this frame's number.
    balloonTracker.Update();
    MoveHatch();
    // The distance counts in every direction, sinking included. With the limit at 0.2, a shift of
    // 0.15 leaves the machine whole and one of 0.25 breaks it.
    if (!isBroken && Distance(dispenserFallState->Owner().Position(), dispenserStartPosition) > dispenserBreakDistance)
        OnBreak();
}

void WaterBalloonDispenser::TurnCrank() {
    crankSpinSpring.Update();
    if (!crank)
        return;
    const Vector3 angles = crank->LocalEulerAngles();
    // Only z comes from the spring; x and y are read back, so the crank keeps its tilt.
    crank->SetLocalEulerAngles({angles.x, angles.y, crankSpinSpring.CurrentValue});
}

void WaterBalloonDispenser::MoveHatch() {
    _doorPos.TargetValue = balloonTracker.GetCount() < maxBalloons ? _doorEndPos : _doorStartPos;
    _doorPos.Update();
    if (door)
        door->SetLocalPosition(_doorPos.CurrentPos);
}
