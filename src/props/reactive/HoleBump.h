#pragma once

#include "platform/scene/Component.h"

/// A little flag that rides along with the hole, and bobs while it moves.
class HoleBump final : public Component {
public:
    Ref<SceneObject> flag;
    float baseY = 0;      ///< The flag's lowest height.
    float amplitudeY = 5; ///< The height of a bob.
    float speed = 0;      ///< Of the bob's phase, with the hole at full tilt.
    float omegaY = 5;     ///< Radians for each unit of phase.

private:
    void OnUpdate() override;
    void BoardHole();

    Vector3 _lastPos{}; ///< The hole's, in the frame before.
    float _index = 0;   ///< The bob's phase.
    bool _aboard = false;
};
