#pragma once

#include "platform/physics/Collider.h"

class BoxCollider final : public Collider {
public:
    Vector3 size = Vec3::ONE; ///< Whole lengths along its own axes, before its scale.

private:
    ShapeSize Measure(Vector3 scale) const override;
};
