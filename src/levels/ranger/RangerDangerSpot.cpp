/*
 * Measures how long the hole lingers near a point and fires when that time is nearly full.
 * CheckHole fills or drains the meter, runs the danger cooldown, then fires or rearms. Two
 * separate locks apply: `_canActivate` waits for the meter to drain, while `_canIncreaseDanger`
 * waits for a timer and only holds back the alarm to the radio.
 */
#include "levels/ranger/RangerDangerSpot.h"

#include "core/RM.h"
#include "hole/HoleMovement.h"
#include "levels/ranger/RangerRadio.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"
#include "presentation/light/IndicatorLight.h"

REGISTER_COMPONENT(RangerDangerSpot, FIELDS(activationPoint, holeDetectRange, holeBufferZone, activationTime,
                                            currentTime, reactivationThreshold, dangerPoints,
                                            timeBeforeIncreaseDangerAgain, signBody, signKickForce, indicatorLight));

namespace {

constexpr float FULL = 0.99f;
constexpr float DRAIN_RATE = 2;
constexpr float LAMP_DIP = 0.25f; ///< A lamp that is lit already blinks from here.

} // namespace

void RangerDangerSpot::CheckHole() {
    Fill();
    CoolDown();
    const float share = currentTime / activationTime;
    if (_canActivate && share >= FULL)
        Fire();
    // With the defaults it fires at 1.98 seconds' worth and rearms at 1.5. The gap stops a full
    // meter from firing every frame.
    if (!_canActivate && share <= reactivationThreshold) {
        Log::Info("{} can now activate again", Owner().Name());
        _canActivate = true;
    }
}

void RangerDangerSpot::Fill() {
    const float distance = Distance(RM::holePos, activationPoint->Position());
    // Between the two distances, 3 and 3.5 by default, the last answer stands, so a hole at the
    // edge does not flicker in and out.
    if (distance < holeDetectRange)
        _isTouchingHole = true;
    else if (distance > holeDetectRange + holeBufferZone)
        _isTouchingHole = false;
    currentTime = std::clamp(currentTime + (_isTouchingHole ? 1 : -DRAIN_RATE) * Time::Delta(), 0.0f, activationTime);
}

void RangerDangerSpot::CoolDown() {
    if (_canIncreaseDangerTimer >= 0) {
        _canIncreaseDangerTimer -= Time::Delta();
        return;
    }
    _canIncreaseDanger = true;
    if (indicatorLight)
        indicatorLight->SetTargetColor(0);
}

void RangerDangerSpot::Fire() {
    _canActivate = false;
    if (std::exchange(_canIncreaseDanger, false))
        World::Find<RangerRadio>()->OnDangerEvent(dangerPoints);
    // Restarts at every firing, even one that sent no danger, so firings in quick succession keep
    // putting off the next alarm.
    _canIncreaseDangerTimer = timeBeforeIncreaseDangerAgain;
    if (indicatorLight) {
        // Lowers a bright lamp so that its rise to 1 shows again; a lamp dimmer than the dip keeps
        // its value.
        indicatorLight->SetCurrentColor(std::min(indicatorLight->colorSpring.CurrentValue, LAMP_DIP));
        indicatorLight->SetTargetColor(1);
    }
    const Vector3 heading = Normalized(WithY(RM::holeMovement->GetHoleMovementDirection(), 0));
    signBody->AddForce(heading * Random::Range(signKickForce), ForceMode::VelocityChange);
}
