#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class Joint;
class ParticleSystem;

/// Something that reacts to a frog's tongue: the joint that it hangs by snaps, and the level is told.
class FrogTarget final : public Component {
public:
    bool breakJointOnFrogAttach = true;
    bool onlyAttachOnce = true;              ///< It loses its tag, so that no frog shoots at it again.
    Ref<ParticleSystem> jointBreakParticles; ///< Optional.
    EventList onFrogAttachEvent;
    CueName attachClip, jointBreakClip;

    void OnFrogStartAttach(Ref<SceneObject> frog);
    void OnFrogUnfreezeAttach(Ref<SceneObject> frog);

private:
    void OnStart() override;

    void BreakJoint();

    Ref<Joint> _joint;
};
