/*
 * Compares each entering object with the chosen one, and at the first match plays a sound and
 * destroys the hinge.
 */
#include "props/triggers/KillJointTrigger.h"

#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/scene/Register.h"

REGISTER_COMPONENT(KillJointTrigger, FIELDS(jointToKill, objToTrigger, killSound), OPERATIONS(KillJoint));

void KillJointTrigger::OnTriggerEnter(Collider& other) {
    if (!_hasPlayedOnce && objToTrigger == other.Owner())
        KillJoint();
}

void KillJointTrigger::KillJoint() {
    _hasPlayedOnce = true;
    Audio::Play(killSound);
    // The joint may be gone already; the sound plays all the same.
    if (jointToKill)
        jointToKill->DestroyComponent();
}
