#pragma once

#include "platform/scene/Component.h"

/// A region in which a `ForceManager`'s field acts. It is placed, turned and scaled with the field's frame.
class ForceMask final : public Component {
public:
    enum class Shape { Sphere, Cylinder };

    Shape shape = Shape::Cylinder;
    Vector3 center{};  ///< In the field's frame.
    float radius = 1;  ///< In the field's frame, where the weight is still whole.
    float height = 2;  ///< Of a cylinder.
    float falloff = 1; ///< The weight fades to nothing this far outside the shape.
    float weight = 1;  ///< A negative one cuts a calm place out of other masks.

    /// At a point in the frame's own space.
    float WeightAt(Vector3 position) const;
};
