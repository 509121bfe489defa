/*
 * Turns the authored positions into the world-space points that the ribbon is built through, with
 * each inner one replaced by a curve when `cornerVertices` is above 0.
 */
#include "platform/render/renderers/LineRenderer.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(LineRenderer, BASE(Ribbon), FIELDS(positions, useWorldSpace, cornerVertices));

namespace {

/// A curve in place of the corner, which begins and ends within `reach` of it.
void AddRoundCorner(std::vector<Vector3>& points, Vector3 before, Vector3 corner, Vector3 after, int vertices,
                    float reach) {
    // At 0.45 of a segment, the curves at its two ends use up at most 0.9 of it and cannot
    // overlap.
    const Vector3 from = corner + ClampLength((before - corner) * 0.45f, reach);
    const Vector3 to = corner + ClampLength((after - corner) * 0.45f, reach);
    for (int step = 0; step <= vertices; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(vertices);
        // A quadratic Bézier curve: with 2 vertices, t is 0, 0.5 and 1, so three points replace
        // the corner.
        points.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
}

} // namespace

void LineRenderer::ListPoints(std::vector<Vector3>& points) const {
    const Matrix4 space = useWorldSpace ? Matrix4(1) : Owner().DrawMatrix();
    const auto at = [&](std::size_t i) { return TransformPoint(space, positions[i]); };
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (cornerVertices > 0 && i > 0 && i + 1 < positions.size())
            AddRoundCorner(points, at(i - 1), at(i), at(i + 1), cornerVertices, std::max(startWidth, endWidth));
        else
            points.push_back(at(i));
    }
}
