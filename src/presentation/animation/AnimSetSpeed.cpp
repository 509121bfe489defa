/*
 * Writes the speed into the named clip's state, at the start and whenever `SetSpeed` is called.
 */
#include "presentation/animation/AnimSetSpeed.h"

#include "platform/animation/Animation.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(AnimSetSpeed, FIELDS(animName, startSpeed));

void AnimSetSpeed::SetSpeed(std::string_view clip, float speed) {
    Get<Animation>()->State(clip).speed = speed;
}
