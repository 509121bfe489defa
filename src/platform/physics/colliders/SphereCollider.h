#pragma once

#include "platform/physics/Collider.h"

/// It stays round, and follows the largest of the object's scales.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f; ///< In the object's own units, before its scale.

private:
    ShapeSize Measure(Vector3 scale) const override;
};
