/*
 * A slap hands the ant over to `RespawnableObject::CheckRespawnable` and changes nothing here.
 */
#include "creatures/animals/AntBehavior.h"

#include "hole/respawn/RespawnableObject.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(AntBehavior, FIELDS(isFollowing), OPERATIONS(OnSlap));

void AntBehavior::OnSlap() {
    RespawnableObject::CheckRespawnable(Owner());
}
