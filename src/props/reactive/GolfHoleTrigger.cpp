/*
 * Raises the flag when the hole's mouth enters the trigger and lowers it when the mouth leaves.
 * Both events set _flagActivated, and OnTriggerStay copies it into the balls in the cup, so one
 * that was there first still picks up a change.
 */
#include "props/reactive/GolfHoleTrigger.h"

#include "hole/FallState.h"
#include "hole/HoleTriggerTop.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(GolfHoleTrigger, FIELDS(flag, flagMaxHeight, flagRaiseTime), OPERATIONS(Done));

void GolfHoleTrigger::OnStart() {
    _flagMinHeight = flag->LocalPosition().y;
}

void GolfHoleTrigger::OnTriggerEnter(Collider& other) {
    const Ref<HoleTriggerTop> mouth = other.Get<HoleTriggerTop>();
    if (!mouth)
        return;
    mouth->hittingSolid = _flagActivated = true;
    // The flag can still be rising when this component goes, hence the check of self.
    MoveFlagTo(flagMaxHeight).Named("golfFlagUp").Then([self = Ref<GolfHoleTrigger>(this)] {
        if (self)
            self->Done();
    });
}

void GolfHoleTrigger::OnTriggerExit(Collider& other, ExitCause) {
    const Ref<HoleTriggerTop> mouth = other.Get<HoleTriggerTop>();
    if (!mouth)
        return;
    mouth->hittingSolid = _flagActivated = false;
    MoveFlagTo(_flagMinHeight).Named("golfFlagDown");
}

void GolfHoleTrigger::OnTriggerStay(Collider& other) {
    if (other.Owner().HasTag("golfball"))
        ConvertGolfBall(other, _flagActivated);
}

Tween GolfHoleTrigger::MoveFlagTo(float height) const {
    // Only y is moved, so the zero x and z of this target don't pull the flag sideways.
    return Tween::MoveTo(flag, Vec3::UP * height, flagRaiseTime)
        .Local()
        .Only(TweenAxes::Y)
        .Eased(EaseType::EaseInOutCubic);
}

void GolfHoleTrigger::ConvertGolfBall(const Collider& golfBall, bool convertActive) const {
    if (const Ref<FallState> fallState = golfBall.Get<FallState>())
        fallState->winOnCollected = convertActive;
}

void GolfHoleTrigger::Done() {
    Log::Info("done");
}
