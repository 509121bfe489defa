#pragma once

#include "platform/scene/Component.h"

/// Keeps its object under the mouse pointer, for a main camera that looks along +z.
class FollowMouse final : public Component {
public:
    float depth = 0; ///< The object's z in the world.

private:
    void OnUpdate() override;
};
