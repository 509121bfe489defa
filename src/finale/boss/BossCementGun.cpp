/*
 * Runs the boss's cement attack: blocks fall, a crosshair hunts the hole, then a beam fires and
 * fills the hole with cement on a hit. `CrosshairRoutine` leads through these stages and hands its
 * last aim to `GunRoutine`, which melts the blocks at the end. Both aim at a delayed trail of the
 * hole that `OnUpdate` records and `Waypoint` reads back by age. `CancelCementGun` can break in at
 * any stage: it stops the routines by name, undoes a running shot through `EndShot`, then hides
 * the parts and melts the blocks.
 */
#include "finale/boss/BossCementGun.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvRumbleManager.h"
#include "core/util/Extensions.h"
#include "finale/boss/BossFight.h"
#include "finale/boss/BossQuadcopter.h"
#include "hole/FallState.h"
#include "hole/input/HolePositionRaycast.h"
#include "hole/input/PointerInput.h"
#include "hole/substances/HoleSubstanceManager.h"
#include "platform/audio/Audio.h"
#include "platform/math/Noise.h"
#include "platform/math/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/movers/Rotate.h"
#include "props/drones/QuadcopterBehavior.h"

REGISTER_COMPONENT(BossCementGun,
                   FIELDS(quadcopter, beam, beamParticles, hit, hitParticles, hitLayerMask, cementMixerRotator,
                          cementMixerRotateSpeed, crosshair, cementBlockPrefab, cementBlockTemplates, holeHitRadius,
                          gunHoldTime, crosshairSeekTime, crosshairBaseSeekSpeed, crosshairBaseSeekSpeedGamepad,
                          crosshairBaseSeekSpeedTouch, crosshairDriftAmount, crosshairDriftSpeed, crosshairFollowCurve,
                          crosshairMovementSpring, laserBeam, cementBeamCamShakeAmount, cementBeamCamShakeFrequency,
                          maxWaypoints, timeBetweenWaypoints),
                   OPERATIONS(DebugGunRoutine, DebugCrosshairRoutine, OnBeamHitHole));

namespace {

constexpr const char* SFX_BEEP = "Boss Crosshair Beep";
constexpr const char* SFX_GUN = "Boss Cement Gun";
constexpr Vector3 HIDDEN_BEAM_SCALE{0, 0, 1};
constexpr Vector3 HIDDEN_CROSSHAIR_SCALE{0, 1, 0};
constexpr float SHOW_SECONDS = 0.3f;
constexpr float SLAM_SHARE_OF_SEEK = 0.4f; ///< The layout falls in this share of the seek time.
constexpr float HIT_SEEK_BONUS = 2;        ///< Seconds more to seek once the boss has been hit.
constexpr float FIRST_BEEP = 100;          ///< A beep timer past any interval: the first frame beeps.
constexpr float BEEP_FROM = 0.6f, BEEP_TO = 0.04f, PITCH_FROM = 0.7f, PITCH_TO = 1.5f;
constexpr float BEEP_SWELL = 1.2f, BEEP_SWELL_SECONDS = 0.15f;
constexpr int SEEK_WAYPOINT = 3;                        ///< A little behind the hole.
constexpr float NOISE_X = 100, NOISE_Z = 0;             ///< Rows of the noise for the two axes of the wander.
constexpr float SHOT_TRAIL_FROM = 6, SHOT_TRAIL_TO = 3; ///< The beam closes in on the hole's trail.
constexpr float BEAM_REACH = 100;
constexpr float LASER_LENGTH_PER_UNIT = 0.35f;
constexpr float SHOT_SHAKE = 1.4f, SHOT_SHAKE_SPEED = 60;
constexpr float SHAKE_FADE_IN = 0.2f, SHAKE_FADE_OUT = 1;
constexpr float SHOT_RUMBLE = 0.3f;

} // namespace

void BossCementGun::OnStart() {
    _bossQ = quadcopter->Get<BossQuadcopter>();
    _crosshairStartScale = crosshair->LocalScale();
    // Its height is kept as the plane in which the crosshair moves.
    _crosshairStartPosition = crosshair->Position();
    // `GetCrosshairAmount` reads the first material, so the list must not be empty. The ring is
    // added only if there is one.
    _crosshairMats = {crosshair->Get<Renderer>()->GetMaterial()};
    if (const Ref<SceneObject> ring = crosshair->Child(0))
        if (const Ref<Renderer> renderer = ring->Get<Renderer>())
            _crosshairMats.push_back(renderer->GetMaterial());
    _beamStartScale = beam->LocalScale();
    _hitStartScale = hit->LocalScale();
    _laserBeamStartScale = laserBeam->LocalScale().x;
    _laserMat = laserBeam->Get<Renderer>()->GetMaterial();
    SetLaserAmount(0);

    // Block i always lands on marker i of a layout, so the pool is as large as the largest layout.
    std::size_t poolSize = 0;
    // This also gathers the markers of each set, so the later attacks find them ready.
    for (BossCementBlockTemplateSet& set : cementBlockTemplates)
        poolSize = std::max(poolSize, set.GetCementBlockTemplates().size());
    for (std::size_t i = 0; i < poolSize; ++i)
        _cementBlocks.push_back(World::Instantiate(cementBlockPrefab, Vec3::ZERO, Quaternion()).Get<BossCementBlock>());

    // At once, not by the hiding routines: the boss is switched off before they would end.
    for (const Ref<SceneObject>& part : {beam, hit})
        part->SetLocalScale(HIDDEN_BEAM_SCALE);
    crosshair->SetLocalScale(HIDDEN_CROSSHAIR_SCALE);
    SetCrosshairAmount(0);
    for (const Ref<SceneObject>& part : {beam, hit, crosshair, laserBeam})
        part->SetActive(false);
}

void BossCementGun::OnUpdate() {
    UpdateHoleWaypoints();
}

void BossCementGun::UpdateHoleWaypoints() {
    // A point every frame, read back by age, so that the crosshair and beam trail the hole by the same time at 20
    // frames a second as at 144.
    const float now = Time::Now();
    // Newest first: both the trimming below and the search in `Waypoint` rely on that order.
    _holeWaypoints.insert(_holeWaypoints.begin(), {RM::holePos, now});
    const float oldest = now - static_cast<float>(maxWaypoints) * timeBetweenWaypoints;
    // Tests the last point but one, so that one point older than the limit stays and the oldest
    // delay still has a point on either side to blend between. At least two points are kept.
    while (_holeWaypoints.size() > 2 && _holeWaypoints[_holeWaypoints.size() - 2].time < oldest)
        _holeWaypoints.pop_back();
}

Vector3 BossCementGun::Waypoint(int index) const {
    if (_holeWaypoints.empty())
        return RM::holePos;
    // Turns an index into an age. With waypoints 0.1 s apart, index 3 asks where the hole was 0.3
    // s ago.
    const float when = Time::Now() - static_cast<float>(index) * timeBetweenWaypoints;
    for (std::size_t i = 1; i < _holeWaypoints.size(); ++i) {
        const TrailPoint &newer = _holeWaypoints[i - 1], &older = _holeWaypoints[i];
        // The first point that is old enough closes the interval. The position is blended between
        // it and its newer neighbour, so the result does not jump from one recorded point to the
        // next.
        if (older.time <= when)
            return Lerp(older.position, newer.position, InverseLerp(older.time, newer.time, when));
    }
    // The trail does not reach back that far yet, as just after the start, so its oldest point has
    // to do.
    return _holeWaypoints.back().position;
}

// Reading

int BossCementGun::GetDifficultyLevel() const {
    return _bossQ->GetBossFight()->GetTimesBossHit();
}

float BossCementGun::GetSeekSpeedByControlMethod() const {
    // Without a raycast the mouse speed applies. The chosen speed drives both the crosshair's seek
    // and the beam's sweep.
    switch (RM::raycast ? RM::raycast->GetScheme() : ControlScheme::Mouse) {
    case ControlScheme::Gamepad: return crosshairBaseSeekSpeedGamepad;
    case ControlScheme::Mouse: return crosshairBaseSeekSpeed;
    default: return crosshairBaseSeekSpeedTouch;
    }
}

std::vector<BossCementBlockTemplateSet*> BossCementGun::GetTemplateSetsOfDifficulty(int difficulty) {
    // These point into `cementBlockTemplates`, so they hold only as long as its elements stay
    // where they are.
    std::vector<BossCementBlockTemplateSet*> sets;
    for (BossCementBlockTemplateSet& set : cementBlockTemplates)
        if (set.difficulty == difficulty)
            sets.push_back(&set);
    return sets;
}

void BossCementGun::SetCrosshairAmount(float amount) {
    for (const Ref<Material>& material : _crosshairMats)
        material->SetFloat("_Amount", amount);
}

float BossCementGun::GetCrosshairAmount() const {
    return _crosshairMats.front()->GetFloat("_Amount");
}

void BossCementGun::SetLaserAmount(float amount) {
    _laserMat->SetFloat("_Amount", amount);
}

float BossCementGun::GetLaserAmount() const {
    return _laserMat->GetFloat("_Amount");
}

void BossCementGun::SetCementMixerSpeed(float speed) {
    if (cementMixerRotator)
        cementMixerRotator->speed = speed;
}

// The attack

Routine BossCementGun::CrosshairRoutine(Action afterSlamBlocks) {
    // The handle is kept so that a cancel can stop the slamming. With a seek time of 5 s the
    // layout takes 2 s, and the crosshair waits for it.
    _slam = StartRoutine(SlamCementBlocks(GetDifficultyLevel(), SLAM_SHARE_OF_SEEK * crosshairSeekTime));
    co_await _slam;

    // Not awaited: the crosshair fades in while it is already seeking.
    StartRoutine(SetCrosshair(true, true));
    // The spring still holds the place where the last attack ended. Without this reset the
    // crosshair would swing over from there.
    crosshairMovementSpring.CurrentPos = crosshairMovementSpring.TargetValue = RM::holePos;
    UpdateCrosshairPosition(RM::holePos, true);
    Vector3 seekTarget = RM::holePos;
    float beepTimer = FIRST_BEEP;
    // Speed and seek time are read once, so a change of control scheme during the seek has no
    // effect on it.
    const float seekSpeed = GetSeekSpeedByControlMethod();
    // A seek of 5 s becomes 7 s after the first hit on the boss. The share for the slam is still
    // taken from the 5 s.
    const float seekTime = crosshairSeekTime + (GetDifficultyLevel() > 0 ? HIT_SEEK_BONUS : 0);
    if (afterSlamBlocks)
        afterSlamBlocks();

    for (float timer = 0; timer <= seekTime; timer += Time::Delta()) {
        SeekStep(timer / seekTime, seekTarget, seekSpeed, beepTimer);
        co_await NextFrame();
    }
    StartRoutine(SetCrosshair(false, true));
    // The shot starts from where the crosshair was aiming, so the beam does not jump to the hole
    // itself.
    co_await GunRoutine(seekTarget);
}

void BossCementGun::SeekStep(float t, Vector3& seekTarget, float seekSpeed, float& beepTimer) {
    // The wander shrinks to nothing as the seek ends.
    const float time = Time::Now() * crosshairDriftSpeed;
    // Noise around 0.5 is turned into an offset around 0: 0.5 gives none and 0.75 gives half the
    // full amount.
    const Vector3 drift = Vector3((PerlinNoise(time, NOISE_X) - 0.5f) * 2, 0, (PerlinNoise(time, NOISE_Z) - 0.5f) * 2) *
                          ((1 - t) * crosshairDriftAmount);
    const Vector3 goal = Waypoint(SEEK_WAYPOINT) + drift;
    // Covers a share of the remaining gap each frame, so the target closes in without arriving at
    // once. It is passed by reference because the next frame and the shot carry on from it.
    seekTarget = Lerp(seekTarget, goal, crosshairFollowCurve.Evaluate(t) * seekSpeed * Time::Delta());
    UpdateCrosshairPosition(seekTarget, false);
    SetCementMixerSpeed(Lerp(cementMixerRotateSpeed.x, cementMixerRotateSpeed.y, t));

    beepTimer += Time::Delta();
    // The pause between beeps shrinks from 0.6 s to 0.04 s and is 0.32 s halfway through the seek.
    if (beepTimer > VrinEasing::EaseInOutSine(BEEP_FROM, BEEP_TO, t)) {
        Beep(t);
        beepTimer = 0;
    }
}

void BossCementGun::Beep(float t) {
    Audio::Play(SFX_BEEP).SetPitch(VrinEasing::EaseInOutSine(PITCH_FROM, PITCH_TO, t));
    // One swell at a time, so that quick beeps do not pile up into a bigger crosshair.
    VrinEasing::StopEase(_beepTween);
    _beepTween = VrinEasing::EaseLocalScale(crosshair, _crosshairStartScale * BEEP_SWELL, _crosshairStartScale,
                                            BEEP_SWELL_SECONDS, EaseType::EaseOutElastic);
}

void BossCementGun::UpdateCrosshairPosition(Vector3 pos, bool immediate) {
    // Only the ground position is followed, so the crosshair slides at its own height whatever the
    // height of `pos`.
    crosshairMovementSpring.TargetValue = WithY(pos, _crosshairStartPosition.y);
    if (immediate) {
        // The spring's current position is untouched here, so a caller that places the crosshair
        // at once has to reset it too, as `CrosshairRoutine` does.
        crosshair->SetPosition(crosshairMovementSpring.TargetValue);
    } else {
        crosshairMovementSpring.Update();
        crosshair->SetPosition(crosshairMovementSpring.CurrentPos);
    }
    // The laser is aimed after the crosshair has moved, or it would lag a frame behind. Its length
    // follows the distance: 10 units give a scale of 3.5.
    laserBeam->LookAt(crosshair->Position(), Vec3::UP);
    laserBeam->SetLocalScale({_laserBeamStartScale, _laserBeamStartScale,
                              LASER_LENGTH_PER_UNIT * Length(crosshair->Position() - laserBeam->Position())});
}

Routine BossCementGun::GunRoutine(Vector3 target) {
    quadcopter->Get<FallState>()->Freeze();
    SetCementMixerSpeed(0);
    Audio::Play(SFX_GUN);
    StartRoutine(SetHit(true, true));
    StartRoutine(SetBeam(true, true));
    // Started on this component, which is why `CancelCementGun` can stop the boss's shaking by
    // name.
    StartRoutine(_bossQ->BossShakePosition(SHOT_SHAKE, SHOT_SHAKE_SPEED, gunHoldTime, true));
    RM::cameraManager->ShakeSequenceStart(Vector2(cementBeamCamShakeAmount), cementBeamCamShakeFrequency,
                                          SHAKE_FADE_IN);
    const float moveSpeed = GetSeekSpeedByControlMethod();
    RM::nuvRumbleManager->RumbleStartPriority(SHOT_RUMBLE);
    // Tells `EndShot` that there is a sound, a shake and a rumble to undo.
    _firing = true;

    for (float timer = 0; timer <= gunHoldTime; timer += Time::Delta()) {
        // Further behind the hole at first, closing in.
        const int index =
            static_cast<int>(VrinEasing::EaseInQuad(SHOT_TRAIL_FROM, SHOT_TRAIL_TO, Clamp01(timer / gunHoldTime)));
        // The index drops its fraction: halfway through, 5.25 reads waypoint 5, and at nine
        // tenths, 3.57 reads waypoint 3. The beam then moves only part of the way there each
        // frame, which leaves a moving player room to escape.
        target = Lerp(target, Waypoint(index), moveSpeed * Time::Delta());
        beam->LookAt(target, Vec3::UP);
        // The ray follows the beam after this frame's turn. If it meets nothing, the hit effect
        // stays at its last point and the hole is not tested.
        if (const std::optional<RayHit> found =
                Physics::Raycast({beam->Position(), beam->Forward()}, BEAM_REACH, hitLayerMask, Triggers::Ignore)) {
            hit->SetPosition(found->point);
            if (Length(found->point - RM::holePos) < holeHitRadius)
                OnBeamHitHole();
        }
        co_await NextFrame();
    }

    // Comes before the wait for the beam to shrink, so a cancel during the shrinking finds nothing
    // left to end.
    EndShot();
    SetCementMixerSpeed(cementMixerRotateSpeed.x);
    StartRoutine(SetHit(false, true));
    // The blocks stay up until the beam is gone, and only then begin to melt.
    co_await SetBeam(false, true);
    StartRoutine(CleanupCementBlocks());
}

void BossCementGun::EndShot() {
    // Swapping the flag makes a second call harmless, and a cancel during the seek leaves alone
    // any rumble or shake that the gun did not start.
    if (!std::exchange(_firing, false))
        return;
    RM::nuvRumbleManager->RumbleStopPriority();
    RM::cameraManager->ShakeSequenceEnd(SHAKE_FADE_OUT);
    Audio::Stop(SFX_GUN);
}

void BossCementGun::OnBeamHitHole() {
    // The beam can touch the hole on many frames in a row, but the substance is set only on the
    // change.
    if (RM::substanceManager->GetSubstance() != Substance::Cement)
        RM::substanceManager->SetSubstance(Substance::Cement);
}

Routine BossCementGun::CancelCementGun() {
    // The inner routines are named along with the outer ones, because the showing and hiding were
    // started separately and would run on.
    for (const char* routine : {"CrosshairRoutine", "GunRoutine", "SetBeam", "SetHit", "SetCrosshair"})
        StopRoutines(routine);
    // What the shot started ends with it, and no block of the layout lands after the clean-up.
    _slam.Stop();
    StopRoutines("SlamCementBlocks");
    StopRoutines("BossShakePosition");
    EndShot();
    co_await NextFrame();

    // These bear names that were stopped above, so they have to start after the stopping or they
    // would be cut off as well.
    StartRoutine(SetBeam(false, false));
    StartRoutine(SetHit(false, false));
    StartRoutine(SetCrosshair(false, false));
    SetCementMixerSpeed(cementMixerRotateSpeed.x);
    StartRoutine(CleanupCementBlocks());
}

void BossCementGun::DebugGunRoutine() {
    StartRoutine(GunRoutine(RM::holePos));
}

void BossCementGun::DebugCrosshairRoutine() {
    StartRoutine(CrosshairRoutine());
}

// Blocks

Routine BossCementGun::SlamCementBlocks(int difficulty, float maxTime) {
    const std::vector<BossCementBlockTemplateSet*> sets = GetTemplateSetsOfDifficulty(difficulty);
    // With no layout for this number of hits, the attack goes on without blocks.
    if (sets.empty())
        co_return;
    BossCementBlockTemplateSet& set = *sets[Random::RangeInt(0, static_cast<int>(sets.size()))];
    const std::vector<Ref<BossCementBlockTemplate>>& markers = set.GetCementBlockTemplates();
    // The time is shared out evenly: 2 s over 5 markers drops one every 0.4 s. The wait also
    // follows the last block, so the routine lasts about `maxTime` however many there are.
    const float perBlock = markers.empty() ? 0 : maxTime / static_cast<float>(markers.size());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // Started on the block, not on the gun, so that the block's own `Melt` can stop it by
        // name.
        _cementBlocks[i]->StartRoutine(_cementBlocks[i]->SlamRoutine(&markers[i]->Owner()));
        co_await Seconds(perBlock);
    }
}

Routine BossCementGun::CleanupCementBlocks() {
    for (const Ref<BossCementBlock>& block : _cementBlocks) {
        // One block a frame. The whole pool is walked, and `Melt` passes over blocks that this
        // layout did not use.
        block->Melt();
        co_await NextFrame();
    }
}

// Showing and hiding

Routine BossCementGun::SetBeam(bool on, bool animate) {
    co_await ShowOrHide(beam, beamParticles, _beamStartScale, on, animate);
}

Routine BossCementGun::SetHit(bool on, bool animate) {
    co_await ShowOrHide(hit, hitParticles, _hitStartScale, on, animate);
}

Routine BossCementGun::ShowOrHide(Ref<SceneObject> target, Ref<ParticleSystem> particles, Vector3 shown, bool on,
                                  bool animate) {
    // Switched on even for hiding, so that the shrinking can be seen. The last line then sets the
    // state that was asked for.
    target->SetActive(true);
    Extensions::SetPlaying(particles, on);
    const Vector3 scale = on ? shown : HIDDEN_BEAM_SCALE;
    if (animate) {
        co_await VrinEasing::EaseLocalScaleTo(target, scale, SHOW_SECONDS, EaseType::EaseOutExpo);
    } else {
        target->SetLocalScale(scale);
        // Even without animation this takes a frame, and the target is switched off after it.
        co_await NextFrame();
    }
    target->SetActive(on);
}

Routine BossCementGun::SetCrosshair(bool on, bool animate) {
    crosshair->SetActive(true);
    laserBeam->SetActive(true);
    const Vector3 scale = on ? _crosshairStartScale : HIDDEN_CROSSHAIR_SCALE;
    const float goal = on ? 1.0f : 0.0f;
    if (animate) {
        // Not awaited, because the loop below fades the materials over the same 0.3 s.
        VrinEasing::EaseLocalScaleTo(crosshair, scale, SHOW_SECONDS, EaseType::EaseOutExpo);
        // The fade starts from the present values, so one that breaks into another carries on
        // without a jump.
        const float crosshairFrom = GetCrosshairAmount(), laserFrom = GetLaserAmount();
        for (float elapsed = 0; elapsed <= SHOW_SECONDS; elapsed += Time::Delta()) {
            SetCrosshairAmount(Lerp(crosshairFrom, goal, elapsed / SHOW_SECONDS));
            SetLaserAmount(Lerp(laserFrom, goal, elapsed / SHOW_SECONDS));
            co_await NextFrame();
        }
    } else {
        crosshair->SetLocalScale(scale);
        co_await NextFrame();
    }
    // The loop's last step falls short of the goal as a rule, so the exact values are set here,
    // and the unanimated path gets its values here too.
    SetCrosshairAmount(goal);
    SetLaserAmount(goal);
    laserBeam->SetActive(on);
    crosshair->SetActive(on);
}
