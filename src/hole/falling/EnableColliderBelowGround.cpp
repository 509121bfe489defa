/*
 * Polls the object's height every frame; nothing here switches the collider off again.
 */
#include "hole/falling/EnableColliderBelowGround.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(EnableColliderBelowGround);

void EnableColliderBelowGround::OnUpdate() {
    if (Owner().Position().y < 0)
        Get<Collider>()->SetEnabled(true);
}
