#pragma once

#include "platform/scene/Component.h"

/// Holds a prop still until the hole has grown to a size. From then on only its root collider is solid.
class WakeOnHoleScale final : public Component {
public:
    float maxScale = 0; ///< The hole's scale at which it wakes.

    void Wake();

private:
    void OnStart() override;
    void OnUpdate() override;

    bool _isAwake = false;
};
