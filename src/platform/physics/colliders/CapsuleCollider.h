#pragma once

#include "platform/physics/Collider.h"

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f; ///< In the object's own units, before its scale.
    float height = 2;    ///< From tip to tip.
    Axis axis = Axis::Y;

private:
    ShapeSize Measure(Vector3 scale) const override;
};
