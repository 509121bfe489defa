/*
 * The first press tips the lid by `rotAmount` with a bounce, then marks the basket spent and
 * disables its collider. The test of `spent` is in `Do`, not in `OpenLid`, which is also
 * registered as an operation.
 */
#include "levels/buttons/ButtonPicnicBasket.h"

#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonPicnicBasket, BASE(Button), FIELDS(lid, time, rotAmount, spent), OPERATIONS(OpenLid));

void ButtonPicnicBasket::Do() {
    if (!spent)
        OpenLid();
}

void ButtonPicnicBasket::OpenLid() {
    Tween::RotateBy(lid, {0, 0, -rotAmount}, time).Eased(EaseType::EaseOutBounce);
    spent = true;
    Get<Collider>()->SetEnabled(false);
    Audio::Play("Trash Toss");
}
