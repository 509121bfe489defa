#pragma once

#include "platform/scene/Component.h"

class WheelCollider;

/// A little pastry figure that rolls on its rim, and greets the level.
class Frittlet final : public Component {
public:
    Ref<SceneObject> mesh; ///< Its axle is its own z.
    Ref<WheelCollider> wheel;

private:
    void OnStart() override;
    void OnUpdate() override;

    float _rot = 0; ///< Degrees, 0..360.
};
