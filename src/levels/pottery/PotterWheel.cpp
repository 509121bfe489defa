/*
 * Reacts once when its object has been moved farther than `triggerDist` from where it started: it
 * fires the animation and the event, and winds the wheel down if there is one.
 */
#include "levels/pottery/PotterWheel.h"

#include "core/motion/VrinEasing.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Register.h"
#include "presentation/movers/Rotate.h"

REGISTER_COMPONENT(PotterWheel, FIELDS(anim, triggerDist, potteryWheelRotate, onHoleUnder));

void PotterWheel::OnStart() {
    startPos = Owner().Position();
}

void PotterWheel::OnUpdate() {
    if (_hasBeenTriggered || Length(Owner().Position() - startPos) <= triggerDist)
        return;
    _hasBeenTriggered = true;
    if (anim)
        anim->SetTrigger("OnHoleUnder");
    onHoleUnder.Invoke();
    if (potteryWheelRotate) {
        Audio::Play("Dog Bark");
        StartRoutine(StopPotteryWheel());
    }
}

Routine PotterWheel::StopPotteryWheel() {
    constexpr float WIND_DOWN_SECONDS = 1;
    // Kept aside, because the loop overwrites the speed that it eases from.
    const float fullSpeed = potteryWheelRotate->speed;
    for (float time = 0; time < WIND_DOWN_SECONDS; time += Time::Delta()) {
        potteryWheelRotate->speed = VrinEasing::EaseOutQuad(fullSpeed, 0, time / WIND_DOWN_SECONDS);
        co_await NextFrame();
    }
    // The loop's last step falls short of the end, so the wheel would otherwise keep creeping.
    potteryWheelRotate->speed = 0;
}
