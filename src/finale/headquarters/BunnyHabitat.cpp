/*
 * Polls the hinge's angle and, the first time it passes the limit, frees the floor, pushes it down
 * and fires the event; from then on the update returns at once.
 */
#include "finale/headquarters/BunnyHabitat.h"

#include "platform/audio/Audio.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(BunnyHabitat,
                   FIELDS(floorHingeJoint, floorHingeJointMaxRotBeforeBreak, foorHingeBreakDownForce, onHingeBreak));

void BunnyHabitat::OnUpdate() {
    if (_hingeBroken || !floorHingeJoint)
        return;
    const float angle = floorHingeJoint->Angle();
    if (angle <= floorHingeJointMaxRotBeforeBreak)
        return;
    Log::Info("OVER!! {}", angle);
    _hingeBroken = true;
    // Limits and spring go before the push, as either could hold the floor back.
    floorHingeJoint->useLimits = false;
    floorHingeJoint->useSpring = false;
    Audio::Play("Metal Break");
    if (const Ref<Rigidbody> floor = floorHingeJoint->Get<Rigidbody>())
        floor->AddForce(Vec3::DOWN * foorHingeBreakDownForce, ForceMode::Impulse);
    onHingeBreak.Invoke();
}
