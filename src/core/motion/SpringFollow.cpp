/*
 * Takes the offset once at the start, then moves the spring's target with the followed object
 * every frame and puts the owner at the spring's point.
 */
#include "core/motion/SpringFollow.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(SpringFollow, FIELDS(followTransform, spring));

void SpringFollow::OnStart() {
    offset = Owner().Position() - followTransform->Position();
    // Starting at the owner's own place keeps it from swinging in from the origin.
    spring.CurrentPos = Owner().Position();
}

void SpringFollow::OnUpdate() {
    spring.TargetValue = followTransform->Position() + offset;
    spring.Update();
    Owner().SetPosition(spring.CurrentPos);
}
