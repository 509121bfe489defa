/*
 * Adds frame time on a hit and takes it away in late update when the timer has not changed since
 * the last one; flared, once set, stays set.
 */
#include "levels/fireworks/FlareTrigger.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(FlareTrigger, FIELDS(triggerTime, flared), OPERATIONS(OnFlareHit));

void FlareTrigger::OnFlareHit() {
    if (flared)
        return;
    triggerTimer += Time::Delta();
    if (triggerTimer >= triggerTime) {
        Log::Info("Flared!");
        flared = true;
    }
}

void FlareTrigger::OnLateUpdate() {
    float timer = triggerTimer;
    if (timer == lastTriggerTimer)
        timer -= Time::Delta();
    // Stored after the subtraction, so that the next frame without a hit compares equal and drains
    // as well.
    lastTriggerTimer = timer;
    triggerTimer = std::max(0.0f, timer);
}
