#pragma once

#include "platform/scene/Component.h"

class Animator;

/// Has the `Animator` beside it reach its hands to two objects and look at a third.
class IKCtrl final : public Component {
public:
    bool ikActive = false;
    bool leftHandActive = true, rightHandActive = true;
    Ref<SceneObject> rightHandObj, leftHandObj; ///< Optional.
    Ref<SceneObject> headLookAt;                ///< Optional.
    bool easeLookAt = true;
    float easeLookAtSpeed = 4; ///< Share of the way to the new point, per second, with `easeLookAt`.

private:
    void OnStart() override;

    void SetGoals(Animator& animator);

    Vector3 _lastLookPos{};
};
