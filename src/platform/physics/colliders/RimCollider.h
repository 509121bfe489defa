#pragma once

#include "platform/physics/Collider.h"

/// An endless level floor with one round shaft in it, centred on the object. It is exactly round at any size, costs
/// nothing to move or scale, and gives no velocity to what it touches: things on it stay where they are, and things in
/// the shaft are taken along. The shaft's wall has no friction, so nothing jams. Queries do not see it.
class RimCollider final : public Collider {
public:
    float radius = 0.8f; ///< Of the opening, times the object's scale along x.
    float level = 0;     ///< World height of the floor, wherever the object is.
    float depth = 8;     ///< Of the shaft, in world units.

private:
    ShapeSize Measure(Vector3 scale) const override;
};
