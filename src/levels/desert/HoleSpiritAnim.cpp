/*
 * Both delays count from the start, so by default the clip begins after 1 second and the object
 * goes 5 seconds later.
 */
#include "levels/desert/HoleSpiritAnim.h"

#include "platform/animation/Animation.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HoleSpiritAnim, FIELDS(timeBeforeAnimation, timeBeforeDestroy), OPERATIONS(PlayAnimation, Destroy));

void HoleSpiritAnim::OnStart() {
    CallAfter("PlayAnimation", timeBeforeAnimation);
    CallAfter("Destroy", timeBeforeDestroy);
}

void HoleSpiritAnim::PlayAnimation() {
    Get<Animation>()->Play("popup");
}
