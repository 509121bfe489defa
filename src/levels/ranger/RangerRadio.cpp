/*
 * Runs a danger meter whose level climbs through alarms and sinks with time. OnDangerEvent starts
 * one DangerRoutine at a time and queues what arrives meanwhile; that routine plays the cutscene,
 * freezes the sinking and raises the level step by step. Passing the maximum starts
 * BreakdownRoutine once, which rattles the indicator, blows things off the rock and hands over to
 * the next camera. After that, `_exceededMaxDangerLevel` stops the sinking and makes OnDangerEvent
 * drop new alarms once no danger routine is running.
 */
#include "levels/ranger/RangerRadio.h"

#include "core/RM.h"
#include "core/motion/VrinEasing.h"
#include "core/services/NuvRumbleManager.h"
#include "core/util/Utils.h"
#include "creatures/reptiles/Snake.h"
#include "hole/FallState.h"
#include "hole/attachments/HoleSnake.h"
#include "levels/ranger/RangerDangerSpot.h"
#include "levels/ranger/Searchlight.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/effects/ColorOverlay.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(RangerRadio,
                   FIELDS(dangerLevel, minDangerLevel, maxDangerLevel, deescalationTime, timer, escalationTime,
                          freezeAfterDangerTime, snakeIndicator, snakeIndicatorNotchWidth, snakeIndicatorEaseTime,
                          dangerCutscene, dangerCutscenePredelay, dangerCutsceneDelay, dangerCutsceneSignDelay,
                          owlAnimator, towerAnimator, rangerAnimator),
                   FIELDS(breakdownCutscene, breakdownBuildupTime, breakdownAnimationTime, sparkParticles,
                          smokeParticles, explosionParticles, waterExplosionParticles, snakesToLaunch, objectsToLaunch,
                          rockBase, launchForce, snakeLaunchForce, dangerSpots),
                   OPERATIONS(OnDangerEvent, OnExceedMaxDangerLevel, SetDangerLevelSign));

namespace {

constexpr float SINKING_REACH = 0.25f, SINKING_FREQUENCY = 50;
constexpr float RATTLE_REACH = 0.8f, RATTLE_FREQUENCY = 60, RATTLE_AMOUNT_AT_END = 1.2f;
constexpr float RATTLE_RUMBLE = 0.33f;
constexpr float FIRST_FLASH_SECONDS = 0.2f, BETWEEN_FLASHES_SECONDS = 0.15f, SECOND_FLASH_SECONDS = 0.8f;
constexpr float BLAST_SHAKE = 20;

// The thing is unfrozen before it is pushed. A velocity change takes no account of mass, so heavy
// and light things get the same speed.
void Fling(FallState& thing, Vector3 velocity) {
    thing.freezeUntilCamera = 0;
    thing.Unfreeze();
    thing.GetRigidbody()->AddForce(velocity, ForceMode::VelocityChange);
}

} // namespace

void RangerRadio::OnStart() {
    _snakeIndicatorStartPos = _snakeIndicatorTargetPos = snakeIndicator->LocalPosition();
    for (const Ref<FallState> snake : snakesToLaunch)
        snake->Owner().Parent()->SetActive(false);
}

void RangerRadio::OnUpdate() {
    if (!_rangerHasMoved && RM::cameraManager->GetIndex() > 0) {
        _rangerHasMoved = true;
        rangerAnimator->SetTrigger("Move");
    }
    // The meter rests at its minimum, during an alarm's frozen stretch and for good after a
    // breakdown.
    if (dangerLevel > minDangerLevel && !_exceededMaxDangerLevel && !_isFrozen)
        Sink();
}

void RangerRadio::Sink() {
    timer -= Time::Delta();
    if (timer > 0) {
        // The shaking grows as the drop nears: with 0.25 of 1 second left, the amount is 0.75.
        Tremble(_snakeIndicatorTargetPos, SINKING_REACH, SINKING_FREQUENCY, 1 - timer / deescalationTime);
        return;
    }
    SetDangerLevelSign(--dangerLevel);
    timer = deescalationTime;
}

void RangerRadio::Tremble(Vector3 origin, float reach, float frequency, float amount) const {
    snakeIndicator->SetLocalPosition(
        Utils::GetSineOffsetPosition(origin, Vec3::FORWARD, snakeIndicatorNotchWidth * reach, frequency, amount));
}

void RangerRadio::SetDangerLevelSign(int level) {
    Log::Info("Current Danger Level Set To: {}", level);
    // Measured from the starting position, not the current one, so repeated moves add up no error.
    // Level 3 with a notch width of 1 is 3 units forward.
    _snakeIndicatorTargetPos =
        _snakeIndicatorStartPos + Vec3::FORWARD * (snakeIndicatorNotchWidth * static_cast<float>(level));
    // A slide still under way is stopped first, or two routines would move the indicator at once.
    _snakeIndicatorMoveRoutine.Stop();
    _snakeIndicatorMoveRoutine = VrinEasing::EaseLocalPositionTo(snakeIndicator, _snakeIndicatorTargetPos,
                                                                 snakeIndicatorEaseTime, EaseType::EaseOutElastic);
}

void RangerRadio::OnDangerEvent(int dangerPoints) {
    if (_dangerRoutine) {
        Log::Info("Received a danger event while carrying out the danger routine. Queuing.");
        _dangerEventQueue.push_back(dangerPoints);
    } else if (!_exceededMaxDangerLevel) {
        // The target is fixed here, but the meter can still sink during the predelay. From level 3
        // with 2 points the target is 5; if it sinks to 2 meanwhile, the routine climbs 3 levels.
        _dangerRoutine = StartRoutine(DangerRoutine(dangerLevel + dangerPoints));
    }
}

Routine RangerRadio::DangerRoutine(int targetLevel) {
    co_await Seconds(dangerCutscenePredelay);
    dangerCutscene->OnPlay();
    // Set only after the predelay; from here until the end of the routine, Sink does not run.
    _isFrozen = true;
    co_await Seconds(dangerCutsceneDelay);

    rangerAnimator->SetTrigger("Alert");
    Audio::Play("Ranger Walkie Talkie");
    co_await Seconds(dangerCutsceneSignDelay);

    owlAnimator->SetTrigger("Danger");
    towerAnimator->SetTrigger("Do");
    Audio::Play("Snake Danger Increment");
    RM::nuvRumbleManager->Rumble_ImpactSmall();
    while (dangerLevel < targetLevel) {
        // From 9 with 3 points and a maximum of 10, level 10 moves the sign, 11 starts the
        // breakdown, and 12 calls it again to no effect.
        if (++dangerLevel > maxDangerLevel)
            OnExceedMaxDangerLevel();
        else
            SetDangerLevelSign(dangerLevel);
        co_await Seconds(escalationTime);
    }
    co_await Seconds(freezeAfterDangerTime);

    // A full interval is restored so that the meter does not drop a level as soon as it thaws.
    timer = deescalationTime;
    _isFrozen = false;
    // The handle must be cleared before a queued event is served, or OnDangerEvent would take the
    // routine as still running and put the event back in the queue.
    _dangerRoutine = {};
    towerAnimator->ResetTrigger("Do");
    co_await NextFrame();
    ServeLatestQueuedEvent();
}

void RangerRadio::ServeLatestQueuedEvent() {
    if (_dangerEventQueue.empty())
        return;
    // The newest event goes first: with 1 and then 2 queued, the 2 is served. The others stay
    // until later alarms end, one for each.
    const int points = _dangerEventQueue.back();
    _dangerEventQueue.pop_back();
    OnDangerEvent(points);
}

void RangerRadio::OnExceedMaxDangerLevel() {
    if (std::exchange(_exceededMaxDangerLevel, true))
        return;
    Log::Info("Exceeded Max Danger LEvel");
    StartRoutine(BreakdownRoutine());
}

// Plays the breakdown in order: a rattle, then sparks with the sign pushed one notch past the
// level, then a flash, the blast under a second flash, and a frame later the move to the next
// shot. The priority rumble begun in BeginBreakdown is ended here, just before the first flash.
Routine RangerRadio::BreakdownRoutine() {
    BeginBreakdown();
    co_await RattleIndicator();

    smokeParticles->Stop();
    SetDangerLevelSign(dangerLevel + 1);
    owlAnimator->SetTrigger("Breakdown");
    sparkParticles->Play();
    co_await Seconds(breakdownAnimationTime);

    RM::nuvRumbleManager->RumbleStopPriority();
    owlAnimator->SetEnabled(false);
    towerAnimator->SetEnabled(false);
    ColorOverlay::Flash(Color::WHITE, FIRST_FLASH_SECONDS);
    co_await Seconds(BETWEEN_FLASHES_SECONDS);

    Explode();
    co_await NextFrame();
    MoveOn();
}

void RangerRadio::BeginBreakdown() {
    RM::musicManager->StopMusic();
    World::Find<HoleSnake>()->SetSnakeHole(false);
    Audio::Play("Snake Danger Breakdown");
    dangerCutscene->OnStop();
    breakdownCutscene->OnPlay();
    RM::nuvRumbleManager->RumbleStartPriority(RATTLE_RUMBLE);
    smokeParticles->Play();
}

Routine RangerRadio::RattleIndicator() {
    const Vector3 origin = snakeIndicator->LocalPosition();
    for (float remaining = breakdownBuildupTime; remaining > 0; remaining -= Time::Delta()) {
        // With 2 seconds of buildup the amount starts at 1.2 - 2/2 = 0.2 and nears 1.2 at the end.
        // The origin is read once, before the loop, so the offsets do not pile up.
        Tremble(origin, RATTLE_REACH, RATTLE_FREQUENCY, RATTLE_AMOUNT_AT_END - remaining / breakdownBuildupTime);
        co_await NextFrame();
    }
}

void RangerRadio::Explode() {
    ColorOverlay::Flash(Color::WHITE, SECOND_FLASH_SECONDS);
    for (std::size_t i = 0; i < snakesToLaunch.size(); ++i) {
        SceneObject& holder = *snakesToLaunch[i]->Owner().Parent();
        // The parent was hidden in OnStart and is shown again before its snake is alerted and
        // flung.
        holder.SetActive(true);
        holder.Get<Snake>()->OnAlert();
        // `objectsToLaunch` needs at least as many entries as `snakesToLaunch`, since at() throws
        // past the end.
        Fling(*snakesToLaunch[i], AwayFromRock(*objectsToLaunch.at(i)) * snakeLaunchForce);
    }
    explosionParticles->looping = false;
    explosionParticles->Play();
    waterExplosionParticles->Play();
    for (const Ref<FallState> thing : objectsToLaunch)
        Fling(*thing, AwayFromRock(*thing) * launchForce);
    RM::nuvRumbleManager->Rumble_ImpactHuge();
    RM::cameraManager->ShakeDirectional(BLAST_SHAKE);
}

Vector3 RangerRadio::AwayFromRock(const FallState& thing) const {
    // Normalizing leaves only the direction, so the speed does not depend on how far from the rock
    // a thing stands.
    return Normalized(thing.Owner().Position() - rockBase->Position());
}

void RangerRadio::MoveOn() {
    breakdownCutscene->OnStop();
    RM::cameraManager->NextCamera();
    // Disabled spots no longer run their updates, so the hole cannot set them off in the next
    // shot.
    for (const Ref<RangerDangerSpot> spot : dangerSpots)
        spot->SetEnabled(false);
    rangerAnimator->SetTrigger("Explode");
    rangerAnimator->SetEnabled(false);
    World::Find<Searchlight>()->SetDisabled();
    RM::musicManager->SetMusic(MusicTrack::aftermath);
    RM::musicManager->StartMusic();
}
