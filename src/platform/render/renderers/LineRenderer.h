#pragma once

#include "platform/render/renderers/Ribbon.h"

/// A line through given points: a rope, a tongue, a column of smoke.
class LineRenderer final : public Ribbon {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    int cornerVertices = 0; ///< Points added to round each corner.

private:
    void ListPoints(std::vector<Vector3>& points) const override;
};
