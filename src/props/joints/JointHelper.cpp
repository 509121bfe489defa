/*
 * Tests the joint each frame and destroys it, with the objects listed beside it, once its object
 * is below -0.3 or the connected body is farther off than breakDistance.
 */
#include "props/joints/JointHelper.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/Joint.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(JointHelper, FIELDS(_joint, breakDistance, destroyOnBreak), OPERATIONS(TestDistance, Break));

void JointHelper::TestDistance() {
    constexpr float SUNK_Y_POS = -0.3f;
    // Also ends the tests once Break has destroyed the joint.
    if (!_joint)
        return;
    const Vector3 position = _joint->Owner().Position();
    const Ref<Rigidbody> other = _joint->connectedBody;
    if (position.y < SUNK_Y_POS || (other && Distance(position, other->Owner().Position()) > breakDistance))
        Break();
}

void JointHelper::Break() {
    for (const Ref<SceneObject> object : destroyOnBreak)
        if (object)
            object->Destroy();
    if (_joint)
        _joint->DestroyComponent();
}
