#pragma once

#include "platform/math/Math.h"

#include <array>
#include <vector>

/// A closed polygon that does not cross itself. It may be concave.
using Outline = std::vector<Vector2>;

/// Positive when the outline runs anticlockwise.
float SignedArea(const Outline& outline);

/// The same polygon, anticlockwise, without repeated points.
Outline Anticlockwise(Outline outline);

/// Moves each edge of an anticlockwise outline inwards.
Outline Inset(const Outline& outline, float distance);

/// Anticlockwise triangles, as indices of points. The outline may run either way.
std::vector<std::array<std::size_t, 3>> Triangulate(const Outline& outline);
