/*
 * Publishes the started component as `RM::holeShake`, where other code can reach it.
 */
#include "hole/HoleShake.h"

#include "core/RM.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HoleShake);

void HoleShake::OnStart() {
    RM::holeShake = this;
}
