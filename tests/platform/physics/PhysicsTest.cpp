/*
 * Turns the physics callbacks of an object into short texts and impact records that tests can
 * compare, and puts a ground under a scene.
 */
#include "PhysicsTest.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(PhysicsWitness);

void PhysicsWitness::OnTriggerEnter(Collider& other) {
    // Written down before the test's own callback runs, so the list keeps its order whatever that
    // callback sets off.
    _events.push_back("enter " + other.Owner().Name());
    if (onEnter)
        onEnter(other);
}

void PhysicsWitness::OnTriggerExit(Collider& other, ExitCause cause) {
    _events.push_back((cause == ExitCause::SwitchedOff ? "off " : "exit ") + other.Owner().Name());
    if (onExit)
        onExit(other);
}

void PhysicsWitness::OnContactEnter(const Contact& contact) {
    _events.push_back("hit " + contact.other.Owner().Name());
    // Keeps the first contact point only.
    impacts.push_back({contact.points[0].point, contact.normal, contact.impulse, contact.relativeVelocity});
}

void PhysicsWitness::OnContactExit(const Contact& contact) {
    _events.push_back("leave " + contact.other.Owner().Name());
}

void PhysicsTest::LoadOnGround(const std::string& objects) {
    Load(objects + "\n- {name: Ground, layer: Ground, at: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}");
}
