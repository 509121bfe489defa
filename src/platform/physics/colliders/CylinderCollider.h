#pragma once

#include "platform/physics/Collider.h"

/// It stays round, and follows the larger of the two scales across its axis.
class CylinderCollider final : public Collider {
public:
    float radius = 0.5f; ///< In the object's own units, before its scale.
    float height = 1;    ///< From face to face, centred on `center`.
    Axis axis = Axis::Y;

private:
    ShapeSize Measure(Vector3 scale) const override;
};
