#pragma once

#include "platform/scene/Component.h"

/// A spirit that throws what enters its trigger up into the air. It lets details pass.
class SpiritLaunchObjects final : public Component {
public:
    float launchSpeed = 600;      ///< A force, for one step: heavy things go less far.
    Ref<SceneObject> throwSpirit; ///< Has the clips "throw" and "idle".

private:
    void OnTriggerEnter(Collider& other) override;
};
