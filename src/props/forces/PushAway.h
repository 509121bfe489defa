#pragma once

#include "platform/scene/Component.h"

/// A trigger that pushes bodies away from its middle, along the ground.
class PushAway final : public Component {
public:
    Vector2 force{};       ///< Accelerations: x at the outer radius and beyond, y at the middle.
    Vector2 forceBounds{}; ///< y is the outer radius.

private:
    void OnTriggerStay(Collider& other) override;
};
