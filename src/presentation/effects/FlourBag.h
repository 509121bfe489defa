#pragma once

#include "core/motion/SpringVector3.h"
#include "platform/scene/Component.h"

/// A soft bag, whose top and bottom lag behind it on springs.
class FlourBag final : public Component {
public:
    Ref<SceneObject> jointRoot; ///< The bag.
    Ref<SceneObject> topJoint, bottomJoint;
    SpringVector3 topSpring, bottomSpring;
    float clampDist = 1; ///< A joint that lags by more than this is pulled halfway back.

private:
    void OnStart() override;
    void OnUpdate() override;

    void Trail(SceneObject& joint, SpringVector3& spring, Vector3 restPosition) const;

    Vector3 _topStartPos{}, _bottomStartPos{};
};
