/*
 * A press adds `force` to the striker's velocity along the way its owner faces at that moment,
 * whatever its mass.
 */
#include "levels/buttons/ButtonGolfer.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonGolfer, BASE(Button), FIELDS(striker, force));

void ButtonGolfer::Do() {
    striker->AddForce(striker->Owner().Forward() * force, ForceMode::VelocityChange);
}
