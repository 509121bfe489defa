#pragma once

#include "platform/physics/Collider.h"

class BoxCollider final : public Collider {
public:
    Vector3 size = Vec3::ONE;

private:
    ShapeSize Measure(Vector3 scale) const override;
};
