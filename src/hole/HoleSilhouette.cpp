/*
 * The target is the camera moved to the owner's own height, so the owner never tilts.
 */
#include "hole/HoleSilhouette.h"

#include "core/RM.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(HoleSilhouette);

void HoleSilhouette::OnUpdate() {
    Owner().LookAt(WithY(RM::camera->Position(), Owner().Position().y));
}
