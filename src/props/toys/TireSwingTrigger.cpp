/*
 * Straps an entering swallowable to the tire, frees the rope's end to swing, and after a wait cuts
 * both joints and throws rider and tire the same way.
 */
#include "props/toys/TireSwingTrigger.h"

#include "hole/FallState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(TireSwingTrigger, FIELDS(ropeEnd, tire, releaseTime));

void TireSwingTrigger::OnTriggerEnter(Collider& other) {
    const Ref<Rigidbody> body = other.AttachedBody();
    if (_rider || !other.Get<FallState>() || body == tire || body->isKinematic)
        return;
    // Set before the routine starts, so that a second collider entering meanwhile is turned away.
    _rider = body;
    StartRoutine(Swing());
}

Routine TireSwingTrigger::Swing() {
    constexpr Vector3 FLING{-3, 1, 0};
    // Off before the rider is moved into the tire, or the two would push each other apart.
    _rider->Get<Collider>()->SetEnabled(false);
    ropeEnd->isKinematic = false;
    _rider->Owner().SetPose(tire->Owner().Position(), tire->Owner().Rotation());
    const Ref<FixedJoint> strap = tire->Owner().Add<FixedJoint>();
    strap->Connect(_rider);

    co_await Seconds(releaseTime);

    // The joints go before the pushes, which would otherwise pull on the rope.
    for (const Ref<FixedJoint> joint : {strap, ropeEnd->Get<FixedJoint>()})
        if (joint)
            joint->DestroyComponent();
    // The rider may have been destroyed during the wait.
    if (_rider) {
        _rider->Get<Collider>()->SetEnabled(true);
        _rider->AddForce(FLING, ForceMode::Impulse);
    }
    tire->AddForce(FLING, ForceMode::Impulse);
}
