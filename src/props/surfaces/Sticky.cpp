/*
 * Puts a copy of a honey object on its creature at the start, then waits for contacts. The first
 * contact that passes the tests welds the creature to the other body and stops its movers. The
 * joint itself is the record that the creature is stuck.
 */
#include "props/surfaces/Sticky.h"

#include "creatures/movers/Chase.h"
#include "creatures/movers/Wander.h"
#include "hole/FallState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/scene/Register.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(Sticky, FIELDS(honeyBallPrefab));

namespace {

void SwitchOff(Ref<Component> mover) {
    if (!mover)
        return;
    mover->SetEnabled(false);
    mover->CancelAllCalls();
}

} // namespace

void Sticky::OnStart() {
    const Ref<SceneObject> honey = honeyBallPrefab ? honeyBallPrefab : World::Find("HoneyBall(Clone)");
    World::Instantiate(honey, Owner()).SetLocalPosition(Vec3::ZERO);
}

void Sticky::OnContactEnter(const Contact& contact) {
    const Collider& other = contact.other;
    // A creature at or below ground height does not stick, and one with a joint takes no second.
    if (!other.Get<FallState>() || Owner().Position().y <= 0 || Get<FixedJoint>())
        return;
    const Ref<Rigidbody> body = other.Get<Rigidbody>();
    // Equal mass is not enough: 2 against 2 sticks only if the other is sticky too.
    if (body->mass <= Get<Rigidbody>()->mass && !other.Get<Sticky>())
        return;
    Owner().Add<FixedJoint>().Connect(body);
    DisableMovementScripts(Owner());
}

void Sticky::DisableMovementScripts(const SceneObject& creature) {
    SwitchOff(creature.Get<Wander>());
    SwitchOff(creature.Get<Chase>());
}
