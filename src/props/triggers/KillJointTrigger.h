#pragma once

#include "platform/audio/CueName.h"
#include "platform/scene/Component.h"

class HingeJoint;

/// Breaks a hinge when one particular object enters the trigger.
class KillJointTrigger final : public Component {
public:
    Ref<HingeJoint> jointToKill;
    Ref<SceneObject> objToTrigger; ///< Its children do not count.
    CueName killSound;

    void KillJoint();

private:
    void OnTriggerEnter(Collider& other) override;

    bool _hasPlayedOnce = false;
};
