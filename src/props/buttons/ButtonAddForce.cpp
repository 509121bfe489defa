/*
 * Pushes the wired body once per call, with a force of 80 in the default mode.
 */
#include "props/buttons/ButtonAddForce.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(ButtonAddForce, FIELDS(obj), OPERATIONS(Do));

void ButtonAddForce::Do() {
    constexpr Vector3 NUDGE{0, 0, 80};
    Log::Info("k");
    obj->AddForce(NUDGE);
}
