#pragma once

#include "platform/math/Shapes.h"
#include "platform/scene/Component.h"

/// A rectangle that takes pointer events, centred on its object in the object's xy plane, somewhere below a `Canvas`.
class PointerArea : public Component {
public:
    Vector2 size{1.0f, 1.0f}; ///< In the object's own units.

    /// How far along the ray it is hit, from either side.
    std::optional<float> Raycast(const Ray& ray) const;
};
