/*
 * Each frame moves the rope's end to the target while that is above -1, and otherwise to the
 * rope's start.
 */
#include "creatures/animals/FishingHook.h"

#include "platform/scene/Register.h"
#include "presentation/effects/SimpleRope.h"

REGISTER_COMPONENT(FishingHook, FIELDS(rope, target));

void FishingHook::OnUpdate() {
    constexpr float LOST_DEPTH = -1;
    const bool hooked = target && target->Position().y > LOST_DEPTH;
    rope->endPoint->SetPosition((hooked ? target : rope->startPoint)->DrawPosition());
}
