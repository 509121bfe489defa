#pragma once

#include "platform/math/Shapes.h"

#include <array>

/// The space that a camera sees.
struct Frustum {
    enum Side { Left, Right, Bottom, Top, Near, Far };

    std::array<Plane, 6> planes; ///< By `Side`, with normals pointing inwards.

    /// False only if the box lies wholly outside one plane, or is not finite.
    bool Intersects(const Bounds& bounds) const;
};
