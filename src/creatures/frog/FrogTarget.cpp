/*
 * Reacts to being caught by a frog: a sound at the hit, then, as the freeze ends, a broken joint
 * if asked for, a camera shake and an event.
 */
#include "creatures/frog/FrogTarget.h"

#include "core/RM.h"
#include "platform/audio/Audio.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/joints/Joint.h"
#include "platform/scene/Register.h"
#include "presentation/camera/CameraManager.h"

REGISTER_COMPONENT(FrogTarget,
                   FIELDS(breakJointOnFrogAttach, onlyAttachOnce, jointBreakParticles, onFrogAttachEvent, attachClip,
                          jointBreakClip),
                   OPERATIONS(OnFrogStartAttach, OnFrogUnfreezeAttach));

void FrogTarget::OnStart() {
    // Looked up before a frog's freeze adds a FixedJoint here, which a later lookup could return
    // instead.
    _joint = Get<Joint>();
}

void FrogTarget::OnFrogStartAttach(Ref<SceneObject>) {
    Audio::Play(attachClip);
}

void FrogTarget::OnFrogUnfreezeAttach(Ref<SceneObject>) {
    if (breakJointOnFrogAttach && _joint)
        BreakJoint();
    RM::cameraManager->Shake();
    onFrogAttachEvent.Invoke();
    // FrogBehavior finds its prey by tag, so clearing it keeps the tongue from picking this again.
    if (onlyAttachOnce)
        Owner().SetTag("");
}

void FrogTarget::BreakJoint() {
    Audio::Play(jointBreakClip);
    if (jointBreakParticles)
        jointBreakParticles->Play();
    _joint->DestroyComponent();
    breakJointOnFrogAttach = false;
}
