/*
 * Turns the stored positions into the ribbon's world points: a copy is moved by the object's
 * matrix if need be, and then its inner corners are rounded.
 */
#include "platform/render/LineRenderer.h"

#include "platform/scene/Register.h"

REGISTER_COMPONENT(LineRenderer, BASE(Ribbon), FIELDS(positions, useWorldSpace, cornerVertices));

namespace {

/// Replaces each corner with a curve that begins and ends within `reach` of it.
std::vector<Vector3> RoundCorners(const std::vector<Vector3>& points, int vertices, float reach) {
    std::vector<Vector3> rounded{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vector3 corner = points[i];
        // With 0.45, the curves at both ends of a segment cannot meet: of a length of 10 each
        // takes at most 4.5.
        const Vector3 from = corner + ClampLength((points[i - 1] - corner) * 0.45f, reach);
        const Vector3 to = corner + ClampLength((points[i + 1] - corner) * 0.45f, reach);
        for (int step = 0; step <= vertices; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(vertices);
            // A quadratic Bézier curve that the corner pulls on but that does not touch it. 4
            // `vertices` give 5 points, both ends included.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    rounded.push_back(points.back());
    return rounded;
}

} // namespace

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points = positions;
    if (!useWorldSpace) {
        const Matrix4 matrix = Owner().DrawMatrix();
        for (Vector3& point : points)
            point = TransformPoint(matrix, point);
    }
    // Also guards `RoundCorners`, which divides by the vertex count and needs a first and a last
    // point.
    if (cornerVertices <= 0 || points.size() < 3)
        return points;
    return RoundCorners(points, cornerVertices, std::max(startWidth, endWidth));
}
