/*
 * Repeated calls to TryDrink start the dip and keep a short timer topped up; when they cease, the
 * timer runs out and OnUpdate swings the bird back. `_isAnimating` keeps motions from overlapping,
 * and StopAnimating, booked by each swing, clears it. A picky bird chooses its reaction as the
 * return swing begins, and StopAnimating starts it as a routine when that swing is over. The
 * routines hold the same flag while they move the head.
 */
#include "levels/soup/DrinkingBird.h"

#include "core/RM.h"
#include "core/services/NuvAchievements.h"
#include "creatures/head/HeadLookAt.h"
#include "hole/HoleContents.h"
#include "levels/soup/SoupManager.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscenes/GameCutscene.h"
#include "presentation/sound/MusicManager.h"

REGISTER_COMPONENT(DrinkingBird,
                   FIELDS(birdMode, body, head, chest, animTime, bodyXRot, headXRot, stopTime, spitParticles,
                          headLookAt, secretCutscene, chestScaleAmt),
                   OPERATIONS(TryDrink, OnDrinkWater, StopAnimating));

namespace {

constexpr float SETTLE_TIME = 0.1f;      ///< Seconds of stillness after a motion.
constexpr float HEAD_TIME_SHARE = 0.75f; ///< The head arrives before the body does.
constexpr float HEAD_SHAKE = 80;         ///< Degrees.
/// Degrees. Nearer to level than this, the reciprocal of the body's pitch would throw it about.
constexpr float LEAST_PITCH = 1;

const char* Spelled(bool value) {
    return value ? "True" : "False";
}

} // namespace

void DrinkingBird::TryDrink() {
    if (!_isAnimating && !_isDrinking)
        StartDrinking();
    // Refreshed on every call, even in mid-swing, so the bird stays down for as long as the calls
    // keep coming.
    _stopTimer = stopTime;
}

void DrinkingBird::OnDrinkWater() {
    constexpr float SIDEWAYS_SHARE = 0.33f, SWALLOW_TIME = 0.4f, SWELL_TIME = 0.85f;
    // An amount of 0.3 adds 0.099 to the x scale and 0.3 to the z scale, after a wait of 0.4
    // seconds; y is left as it is.
    if (chest)
        Tween::ScaleBy(chest, Vector3(SIDEWAYS_SHARE, 0, 1) * chestScaleAmt, SWELL_TIME)
            .Eased(EaseType::EaseOutElastic)
            .After(SWALLOW_TIME);
}

void DrinkingBird::OnUpdate() {
    // The way back needs both the timer to have run out and the current motion to have ended, so
    // even a single call to TryDrink gives a whole dip.
    if (_stopTimer > 0)
        _stopTimer -= Time::Delta();
    else if (_isDrinking && !_isAnimating)
        StopDrinking();
}

void DrinkingBird::StartDrinking() {
    _isDrinking = true;
    // Signed, or a pitch a hair below zero would add a somersault.
    const float pitch = DeltaAngle(0, body->EulerAngles().x);
    // The turn is relative, so the present pitch is taken off first: from -5 degrees the body
    // turns by -115 to reach -120. Read as 355, the same pitch would give -475.
    Swing(bodyXRot - pitch, headXRot - head->Rotation().x);
}

void DrinkingBird::StopDrinking() {
    _isDrinking = false;
    const float pitch = body->EulerAngles().x;
    // Never more than one degree: a pitch of 4 gives 0.25, and below 1 it is nothing. The rest of
    // the swing takes back `bodyXRot`, so -120 becomes a turn of 120.
    const float overswing = pitch < LEAST_PITCH ? 0 : 1 / pitch;
    Swing(overswing - bodyXRot, head->Rotation().x - headXRot);

    // Judged only once the broth is gone, and queued because the swing back has just begun and the
    // head is still in motion.
    if (birdMode == Mode::Picky && RM::soup && !RM::soup->hasBroth)
        _queuedReaction = JudgeSoup();
}

void DrinkingBird::Swing(float bodyDegrees, float headDegrees) {
    Audio::Play("Wooden Toy");
    _isAnimating = true;
    Tween::RotateBy(body, Vec3::RIGHT * bodyDegrees, animTime).Eased(EaseType::EaseOutBounce);
    Tween::RotateBy(head, Vec3::RIGHT * headDegrees, HEAD_TIME_SHARE * animTime).Eased(EaseType::EaseOutQuad);
    // The head's tween is the shorter one, so waiting for the body's covers both: 1.1 seconds with
    // the default time.
    CallAfter("StopAnimating", animTime + SETTLE_TIME);
}

DrinkingBird::Reaction DrinkingBird::JudgeSoup() {
    const SoupManager& soup = *RM::soup;
    Log::Info("Stopped drinking: pepper: {} / salt: {}", Spelled(soup.hasPepper), Spelled(soup.hasSalt));
    Log::Info("soup:::: {}", Spelled(soup.GetWasLastSoupBad()));
    // Tested first, so a bad soup is disliked whatever the secret flag says.
    if (soup.GetWasLastSoupBad())
        return Reaction::Dislike;
    return soup.GetWasLastSoupSecret() ? Reaction::Secret : Reaction::Like;
}

void DrinkingBird::StopAnimating() {
    _isAnimating = false;
    // Cleared as it is read, so that a reaction plays once. The routines also call this method,
    // just to release the flag.
    const Reaction reaction = std::exchange(_queuedReaction, Reaction::None);
    if (reaction == Reaction::Like)
        StartRoutine(PlayLike());
    else if (reaction == Reaction::Dislike)
        StartRoutine(PlayDislike());
    else if (reaction == Reaction::Secret)
        StartRoutine(PlaySecret());
}

Routine DrinkingBird::PlayLike() {
    constexpr float CAMERA_MOVE_TIME = 2, MOP_UP_INTERVAL = 0.5f;
    Log::Info("Play like");
    BeginReaction();
    co_await NextFrame();

    Tween::ShakeRotation(head, Vec3::RIGHT * HEAD_SHAKE, animTime);
    co_await Seconds(SETTLE_TIME);
    StopAnimating();
    RM::cameraManager->NextCamera();
    co_await Seconds(CAMERA_MOVE_TIME);

    // Clears the hole every half second until it reports no water. PlaySecret waits for this too.
    while (RM::holeContents->GetWater()) {
        RM::holeContents->SetWater(false);
        Log::Info("Found water when there isn't supposed to be any");
        co_await Seconds(MOP_UP_INTERVAL);
    }
}

Routine DrinkingBird::PlayDislike() {
    constexpr float WIND_UP = 60, SPIT_TIME = 0.6f;
    Log::Info("Play dislike");
    BeginReaction();
    // This turn of 60 degrees and the later one of -60 cancel out, so the head is back where it
    // began before it shakes. With an `animTime` of 1 the three phases last 1.1, 1.2 and 1.1
    // seconds, and the flag is held throughout.
    Tween::RotateBy(head, Vec3::RIGHT * WIND_UP, animTime).Eased(EaseType::EaseOutQuad);
    co_await Seconds(animTime + SETTLE_TIME);

    spitParticles->Play();
    Audio::Play("Water Blast");
    Tween::RotateBy(head, Vec3::RIGHT * -WIND_UP, animTime / 2).Eased(EaseType::EaseOutBounce);
    co_await Seconds(animTime / 2 + SETTLE_TIME + SPIT_TIME);

    spitParticles->Stop();
    Tween::ShakeRotation(head, Vec3::UP * HEAD_SHAKE, animTime);
    co_await Seconds(animTime + SETTLE_TIME);
    StopAnimating();
    SetHeadAiming(true);
}

Routine DrinkingBird::PlaySecret() {
    BeginReaction();
    Audio::Play("Bird Tears Sting");
    RM::musicManager->PauseMusic();
    secretCutscene->OnPlay();
    co_await Seconds(secretCutscene->GetTotalTime());

    Audio::Stop("Bird Tears Sting");
    RM::musicManager->UnpauseMusic();
    // Awaited, so the achievement comes after the camera move and the emptying of the hole.
    co_await PlayLike();
    NuvAchievements::UpdateAchievement("MAKE_SECRET_SOUP");
}

void DrinkingBird::BeginReaction() {
    _isAnimating = true;
    SetHeadAiming(false);
}

void DrinkingBird::SetHeadAiming(bool on) {
    if (headLookAt)
        headLookAt->SetEnabled(on);
}
