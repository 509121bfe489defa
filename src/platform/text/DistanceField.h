#pragma once

#include "platform/math/Math.h"
#include "platform/render/materials/Image.h"

/// A straight piece of a shape's closed contours, in pixels.
struct ContourEdge {
    Vector2 from{}, to{};
};

/// A one-channel picture that is 0.5 on the contours, and 1 and 0 at `reach` pixels inside and outside them.
Image DrawDistanceField(const std::vector<ContourEdge>& edges, int width, int height, float reach);
