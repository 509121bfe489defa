#pragma once

#include "platform/scene/Component.h"

/// Switches its object's collider on once the object is below the ground.
class EnableColliderBelowGround final : public Component {
private:
    void OnUpdate() override;
};
