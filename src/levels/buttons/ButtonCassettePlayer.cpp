/*
 * The first press tweens `button` up or down by `yDist`; `std::exchange` sets `spent` in the same
 * step that tests it, so later presses do nothing.
 */
#include "levels/buttons/ButtonCassettePlayer.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonCassettePlayer, BASE(Button), FIELDS(button, arms, yDist, time, spent));

void ButtonCassettePlayer::OnStart() {
    Log::Info(" I WOKE UP");
}

void ButtonCassettePlayer::Do() {
    if (!std::exchange(spent, true))
        Tween::MoveBy(button, {0, yDist, 0}, time).Eased(EaseType::EaseOutExpo);
}
